#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "engine/core/fields.h"
#include "game/prelude.h"

namespace game {

// For a number from outside that is a price, a reward, a factor or a length of time: throws if it is negative, not a
// number, or so large that multiplying by it could overflow.
void RequireAmount(double amount);
template <class... Numbers>
void RequireAmounts(Numbers... amounts) {
    (RequireAmount(static_cast<double>(amounts)), ...);
}

// One remote value, held as text.
class RemoteConfigValue {
public:
    explicit RemoteConfigValue(std::string text = {}) : _stringValue(std::move(text)) {}

    bool HasValue() const { return !_stringValue.empty(); }
    const std::string& StringValue() const { return _stringValue; }

    // These throw when the text is not of their kind. Empty text reads as false.
    bool BooleanValue() const;
    int IntValue() const;
    float FloatValue() const;
    std::int64_t LongValue() const;
    double DoubleValue() const;

    // The text read as JSON; a T with its own defaults when that fails.
    template <class T>
    T TypedValue() const {
        try {
            return As<T>();
        } catch (const std::exception&) {
            return T();
        }
    }

    // The reader that suits T: one of those above, or JSON for any other type. Throws when the text does not read,
    // or when a record that has a `CheckRemote` refuses what was read.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, bool>) {
            return BooleanValue();
        } else if constexpr (std::same_as<T, int>) {
            return IntValue();
        } else if constexpr (std::same_as<T, std::int64_t>) {
            return LongValue();
        } else if constexpr (std::same_as<T, float>) {
            return FloatValue();
        } else if constexpr (std::same_as<T, double>) {
            return DoubleValue();
        } else if constexpr (std::same_as<T, std::string>) {
            return _stringValue;
        } else {
            // A pointer to a record gets a new one.
            T record{};
            FromValue(ParseJson(), record);
            if constexpr (requires { record.CheckRemote(); }) record.CheckRemote();
            if constexpr (requires { record->CheckRemote(); }) record->CheckRemote();
            return record;
        }
    }

    // A number that has to pass RequireAmount.
    template <class T>
    T AsAmount() const {
        const T amount = As<T>();
        RequireAmounts(amount);
        return amount;
    }

private:
    Value ParseJson() const;

    std::string _stringValue;
};

// A remote switch with one answer for each platform. Every build follows the Android one.
class PlatformDependentBool {
public:
    void Describe(Fields& f);

    bool Value() const { return _androidValue; }

private:
    bool _androidValue = false;
    bool _iosValue = false;
    bool _otherValue = false;
};

}  // namespace game
