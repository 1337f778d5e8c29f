/*
 * Measures a pop-up's animation once, on first request, and keeps the result.
 */
#include "game/hud/notifications/notification_display.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"

namespace game {

void AAnimatedNotificationDisplay::Describe(Fields& f) {
    f.Required("Animator", _animator);
}

float AAnimatedNotificationDisplay::AnimationLength() {
    if (!_animationLength) {
        const std::vector<float> lengths = _animator->ClipLengths();
        // The first clip counts. Without clips the length is 0, which ends the pop-up at once.
        _animationLength = lengths.empty() ? 0 : lengths.front();
    }
    return *_animationLength;
}

}  // namespace game
