#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

// The balloon on the screen. Its flight is an animation that starts when its object is activated, and must end by
// calling OnExitScreen.
class BalloonObjectController : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void OnExitScreen() { SignalOnExitScreen.Dispatch(); }

    Ref<engine::Button> Button;
    Ref<engine::Animator> Animator;

    Signal<> SignalOnClicked;
    Signal<> SignalOnExitScreen;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() { SignalOnClicked.Dispatch(); }
};

}  // namespace game
