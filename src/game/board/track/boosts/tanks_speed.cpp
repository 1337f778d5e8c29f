/*
 * Scales the base speed by the current track's speed factor, or by 1 without a track, so the
 * scenery keeps its base speed.
 */
#include "game/board/track/boosts/tanks_speed.h"

#include "engine/core/fields.h"
#include "game/board/track/earning_area.h"

namespace game {

REGISTER_TYPE(TanksSpeed);

void TanksSpeed::Describe(Fields& f) {
    f.Required("BaseSpeed", _baseSpeed);
}

float TanksSpeed::Value() const {
    const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
    return (area ? area->GetCurrentSpeedFactor() : 1) * _baseSpeed->Value();
}

}  // namespace game
