/*
 * Hides a canvas group whenever the view is shown, then waits, sets its touch flags and fades it
 * to the target alpha.
 */
#include "game/hud/widgets/delayed_fade_in.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/view/helpers/ui_helpers.h"

namespace game {

REGISTER_TYPE(DelayedFadeIn);

void DelayedFadeIn::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("TargetCanvasGroup", _targetCanvasGroup)("FadeInDelay", _fadeInDelay)("FadeInDuration", _fadeInDuration);
    f("TargetAlpha", _targetAlpha)("Interactable", _interactable)("BlocksRaycasts", _blocksRaycasts);
}

void DelayedFadeIn::OnShow() {
    if (!_targetCanvasGroup) _targetCanvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    // A sequence left from an earlier showing would go on changing the same group alongside the
    // new one.
    _fade.Kill();
    SetVisible(*_targetCanvasGroup, false);
    // With the default values touches are set at 2.2 seconds and the full alpha is reached at 3.2.
    _fade = TweenSequence(*this)
                .AppendInterval(_fadeInDelay)
                .AppendCallback({this, &DelayedFadeIn::AllowTouches})
                .Append(TweenFade(*_targetCanvasGroup, _targetAlpha, _fadeInDuration));
}

void DelayedFadeIn::AllowTouches() {
    _targetCanvasGroup->Interactable = _interactable;
    _targetCanvasGroup->BlocksRaycasts = _blocksRaycasts;
}

}  // namespace game
