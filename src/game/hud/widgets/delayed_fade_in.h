#pragma once

#include "engine/anim/tween.h"
#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Fades a group in some time after it is shown. It takes touches from the start of the fade.
class DelayedFadeIn : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void AllowTouches();

    // Unless set, the one on this object.
    Ref<CanvasGroup> _targetCanvasGroup;
    float _fadeInDelay = 2.2f;
    float _fadeInDuration = 1;
    float _targetAlpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    Tween _fade;
};

}  // namespace game
