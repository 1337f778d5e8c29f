#include "game/board/track/boosts/temporary_multiplier.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(TemporaryMultiplier);

void TemporaryMultiplier::Describe(Fields& f) {
    GameModeTimerController::Describe(f);
    f("MultiplierValue", _multiplierValue);
}

void TemporaryMultiplier::AddTimeOrStart(float seconds) {
    seconds += GraceSeconds;
    if (!IsActive()) return StartTimer(seconds);

    // A timer may be overdue without having been expired yet; that must not eat into the new time.
    const auto remaining = static_cast<float>(GetRemainingTimeInSeconds());
    AddTime(seconds - std::min(remaining, 0.0f));
}

}  // namespace game
