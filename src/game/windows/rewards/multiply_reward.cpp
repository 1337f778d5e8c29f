/*
 * Turns a feature's preset and a base reward into a window context: a base of 50 with multiplier 2
 * gives 50 and 100.
 */
#include "game/windows/rewards/multiply_reward.h"

#include "engine/core/fields.h"

namespace game {

void MultiplyRewardPreset::Describe(Fields& f) {
    f("HintTerm", HintTerm)("Multiplier", Multiplier);
    f("VideoLocationID", VideoLocationID)("AnalyticsResultEventID", AnalyticsResultEventID);
}

MultiplyRewardContext MultiplyRewardPreset::GetContextInstance(const CurrencyAmount& base) const {
    // The values are matched by position, so their order must follow MultiplyRewardContext.
    return {base, base * Multiplier, HintTerm.Term, Multiplier, VideoLocationID, AnalyticsResultEventID};
}

}  // namespace game
