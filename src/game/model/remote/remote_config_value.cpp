/*
 * Reads the text of a remote value as a flag, a number or JSON, and refuses amounts that are out
 * of range. The template As picks one of these readers by type, AsAmount adds the range check, and
 * TypedValue catches what they throw and returns a default. The text is parsed anew on each call.
 */
#include "game/model/remote/remote_config_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "game/model/remote/invariant_number.h"

namespace game {

void RequireAmount(double amount) {
    constexpr double Largest = 1e19;
    // NaN fails both comparisons, so the negated test throws for it too, while 0 and 1e19
    // themselves pass.
    if (!(amount >= 0 && amount <= Largest)) throw std::out_of_range(fmt::format("{} is out of range", amount));
}

bool RemoteConfigValue::BooleanValue() const {
    static constexpr std::array TrueWords{"1", "true", "t", "yes", "y", "on"};
    static constexpr std::array FalseWords{"0", "false", "f", "no", "n", "off", ""};

    const auto matches = [&](std::string_view word) {
        // Only the held text is lowered, so the listed words must be in lower case. "YES" matches,
        // but " yes" with a space does not.
        return std::ranges::equal(word, _stringValue, {}, {}, [](unsigned char c) { return std::tolower(c); });
    };
    if (std::ranges::any_of(TrueWords, matches)) return true;
    if (std::ranges::any_of(FalseWords, matches)) return false;
    throw std::invalid_argument(fmt::format("ConfigValue '{}' is not a boolean value", _stringValue));
}

int RemoteConfigValue::IntValue() const {
    return InvariantNumber::ParseInt(_stringValue);
}

float RemoteConfigValue::FloatValue() const {
    return InvariantNumber::ParseFloat(_stringValue);
}

std::int64_t RemoteConfigValue::LongValue() const {
    return InvariantNumber::ParseLong(_stringValue);
}

double RemoteConfigValue::DoubleValue() const {
    return InvariantNumber::ParseDouble(_stringValue);
}

Value RemoteConfigValue::ParseJson() const {
    Value json = Value::ParseJson(_stringValue);
    if (json.IsNull()) json.Fail("null is no value");
    return json;
}

void PlatformDependentBool::Describe(Fields& f) {
    f("android", _androidValue)("ios", _iosValue)("other", _otherValue);
}

}  // namespace game
