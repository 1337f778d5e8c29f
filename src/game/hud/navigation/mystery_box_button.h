#pragma once

#include <vector>

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

// Opens the mystery box, and is lit while a video is ready to open the next sub-box. Lit once, it stays lit until
// it is shown again.
class MysteryBoxButton : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    Ref<engine::Button> Button;
    std::vector<Ref<SceneObject>> HighlightObjects;
    Ref<engine::Animator> HighlightAnimator;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnClick();
    void OnAvailabilityChanged(bool ready);
    void SetHighlight(bool lit);
};

}  // namespace game
