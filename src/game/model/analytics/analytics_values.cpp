/*
 * Turns reward numbers and texts into the strings that analytics events carry; the JSON writers
 * share one template and differ in how they write a value.
 */
#include "game/model/analytics/analytics_values.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/value.h"

namespace game {

std::string StringifyDoubleReward(double value) {
    const double nearest = std::nearbyint(value);
    // 2.95 is 0.05 from 3 and gives "3"; 2.5 gives "2.5".
    std::string text = std::abs(value - nearest) < 0.1 ? fmt::format("{:.0f}", value) : fmt::format("{:.1f}", value);
    // Small negatives such as -0.04 round to "-0"; the sign is cut.
    if (text == "-0" || text == "-0.0") text.erase(0, 1);
    return text;
}

namespace {

template <class Entries, class Write>
std::string JsonObject(const Entries& entries, const Write& write) {
    std::string json = "{";
    for (const auto& [key, value] : entries) {
        // Beyond the opening brace, an entry is already there and needs a comma.
        if (json.size() > 1) json += ',';
        json += engine::Value(key).ToJson() + ':' + write(value);
    }
    return json + '}';
}

}  // namespace

std::string RewardListJson(const AnalyticsRewards& rewards) {
    return JsonObject(rewards, [](double value) { return engine::Value(StringifyDoubleReward(value)).ToJson(); });
}

std::string TextMapJson(const AnalyticsTexts& texts) {
    return JsonObject(texts, [](const std::string& value) { return engine::Value(value).ToJson(); });
}

std::string NumberMapJson(const AnalyticsRewards& values) {
    return JsonObject(values, [](double value) {
        std::string text = fmt::format("{}", value);
        // 600 becomes "600.0"; 0.25 and 1e+20 stay as they are.
        if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
        return text;
    });
}

std::string TutorialStepEventName(int step) {
    // Pads to three digits but cuts nothing: 1234 stays 1234.
    return fmt::format("tutorial_step_{:03}", step);
}

}  // namespace game
