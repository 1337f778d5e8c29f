/*
 * Loads, checks and prices the settings that quest kinds have in common, and guards the switching
 * on and off of a kind. Initialize and Terminate wrap the hooks that subclasses supply; one flag
 * makes a repeated call do nothing, so listeners are not added twice.
 */
#include "game/progression/quests/quest_definition.h"

#include "engine/core/fields.h"
#include "framework/core/math/math_helper.h"
#include "game/board/track/earning_area.h"

namespace game {

void CurrencyReward::Describe(Fields& f) {
    f("IsTimeSkip", IsTimeSkip)("CurrencyAmount", Amount)("SkipMinutes", SkipMinutes);
    f("RoundToLeadingDigits", RoundToLeadingDigits)("MinValue", MinValue);
}

void CurrencyReward::Check() const {
    // Only the branch in use is checked: a time skip may carry any Amount, and a fixed reward any
    // SkipMinutes.
    Require(IsTimeSkip ? SkipMinutes > 0 : Amount.Value > 0 && Amount.ID != CurrencyID::Undefined,
            "a quest must pay something");
}

CurrencyAmount CurrencyReward::Compute() const {
    if (!IsTimeSkip) return Amount;
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    CurrencyAmount reward{GameMode::GetGameModeCurrency(GameModeCurrencyID::Primary), 0};
    if (area) reward = area->ComputeEarningsAfterTimeSkip(SkipMinutes).Currency;
    // The minimum is applied after rounding, so it is paid exactly as set: with the default 900, a
    // rounded 870 becomes 900.
    reward.Value = std::max(MathHelper::RoundToXLeadingDigits(reward.Value, RoundToLeadingDigits), MinValue);
    return reward;
}

void AQuestDefinition::Describe(Fields& f) {
    f.Required("Name", Name).Required("TitleTerm", TitleTerm).Required("DescTerm", DescTerm);
    f("RequiredCount", RequiredCount)("CompletionReward", CompletionReward);
    f("AllowMultiplyReward", AllowMultiplyReward);
}

void AQuestDefinition::Check() const {
    Require(!Name.empty(), "a quest kind needs a Name, under which saves keep it");
    Require(RequiredCount > 0, "RequiredCount must be above 0");
    CompletionReward.Check();
}

void AQuestDefinition::Initialize() {
    if (_isInitialized) return;
    InitializeInternal();
    _isInitialized = true;
}

void AQuestDefinition::Terminate() {
    if (!_isInitialized) return;
    TerminateInternal();
    _isInitialized = false;
}

}  // namespace game
