#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// The keys of reward lists.
struct AnalyticsRewardID {
    static constexpr const char* UnitLevel = "unitLvl";
    static constexpr const char* Gems = "gems";
    static constexpr const char* TownTools = "tools";
    static constexpr const char* SpeedUpSeconds = "speedUp";
    static constexpr const char* EarningsX5Seconds = "coinsX5";
    static constexpr const char* GoldenBoxes = "goldBox";
    static constexpr const char* TimeSkipSeconds = "timeSkip";
    static constexpr const char* AdRemove = "adRemove";
};

// Entries in the order they are to be written.
using AnalyticsRewards = std::vector<std::pair<std::string, double>>;
using AnalyticsTexts = std::vector<std::pair<std::string, std::string>>;

// A whole number when the value is within a tenth of one (halves go to the even neighbour), else one decimal.
std::string StringifyDoubleReward(double value);
// {"gems":"5","tools":"0"}: every value stringified as above.
std::string RewardListJson(const AnalyticsRewards& rewards);
// {"gameMode":"neon","maxUnitLvl":"7"}
std::string TextMapJson(const AnalyticsTexts& texts);
// {"timeSkip":600.0,"gems":0.0}: numbers in their shortest exact form, with ".0" when they would look whole.
std::string NumberMapJson(const AnalyticsRewards& values);
// "tutorial_step_007"
std::string TutorialStepEventName(int step);

}  // namespace game
