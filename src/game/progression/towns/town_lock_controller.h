#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

// One of the padlocks that keep a town closed. It only reports and animates: the town controller takes the key.
class TownLockController : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void ShowAs(bool open);
    void Explode();

    // With the lock's index.
    Signal<int> SignalOnLockOnClick;
    Signal<> SignalOnUnlockAnimFinished;

private:
    void Awake() override;
    void OnClick();
    void PlayEffect();
    void OnUnlockAnimFinished() { SignalOnUnlockAnimFinished.Dispatch(); }

    int _lockIndex = -1;
    Ref<Button> _button;
    Ref<Animator> _animator;
};

}  // namespace game
