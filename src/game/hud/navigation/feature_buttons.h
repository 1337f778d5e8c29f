#pragma once

#include <vector>

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class QuestsManager;

// Keeps the quests button, on whose object it sits, off the screen until the board of the main mode is unlocked, and
// has it pop up then. Author the object as active.
class QuestsButtonActivator : public Component {
public:
    void Describe(Fields& f) override;

    // Optional: given the trigger Show when the button comes.
    Ref<engine::Animator> Animator;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnModeChanged();
    void OnBoardChanged();
    void Appear();

    Ref<QuestsManager> _waitingFor;
};

// Opens the lucky wheel, and is lit while a spin for a video is left.
class LuckyWheelButton : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    Ref<engine::Button> Button;
    std::vector<Ref<SceneObject>> Highlights;
    Ref<engine::Animator> HighlightAnimator;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnClick();
    void Apply();
};

}  // namespace game
