/*
 * Dresses the view in its skin at once and leaves the rest to two timers: one sets a trigger on
 * the build animator, the other dispatches the completion signal.
 */
#include "game/world/views/build/basic_build_animation.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/views/unit_view.h"

namespace game {

REGISTER_TYPE(BasicBuildAnimation);

void BasicBuildAnimation::Describe(Fields& f) {
    AUnitBuildAnimation::Describe(f);
    f("WaitDuration", _waitDuration);
    f("AnimatorTriggerDelay", _animatorTriggerDelay)("AnimatorTrigger", _animatorTrigger);
}

void BasicBuildAnimation::InitializeForUnit(const AUnitSkinDefinition& skin, AUnitView& view,
                                            const Ref<Animator>& buildAnimator) {
    // The window of the unit before may have been skipped.
    _pendingTrigger.Stop();
    _pendingCompletion.Stop();

    view.ApplySkin(skin, nullptr);
    TavrinGame& root = *TavrinGame::Instance();
    if (buildAnimator && !_animatorTrigger.empty()) {
        const auto trigger = [buildAnimator, name = _animatorTrigger] { buildAnimator->SetTrigger(name); };
        _pendingTrigger = root.WaitAndInvoke(_animatorTriggerDelay, {buildAnimator, trigger});
    }
    // Both waits count from this call, not one from the other: with the default values the trigger
    // comes at 1.2 s and completion at 1.5 s, so a trigger delay longer than _waitDuration would
    // fire after completion.
    _pendingCompletion = root.WaitAndInvoke(_waitDuration, {this, [this] { SignalOnComplete.Dispatch(); }});
}

}  // namespace game
