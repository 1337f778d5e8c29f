/*
 * Drives one lock of a town: it sends the lock's index on when tapped and turns calls from outside
 * into animator triggers. The tap itself sets no trigger; Explode is a separate call.
 */
#include "game/progression/towns/town_lock_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/controls/button.h"
#include "game/hud/screens/town_screen_controller.h"
#include "game/progression/towns/town_controller.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(TownLockController);

void TownLockController::Describe(Fields& f) {
    f("LockIndex", _lockIndex).Required("Button", _button).Required("Animator", _animator);
}

void TownLockController::DescribeMethods(Methods& m) {
    // These strings bind the methods by name, so renaming a method must leave them as they are.
    m("PlayEffect", this, &TownLockController::PlayEffect);
    m("OnUnlockAnimFinished", this, &TownLockController::OnUnlockAnimFinished);
}

void TownLockController::Awake() {
    _button->OnClick.Add(this, &TownLockController::OnClick);
}

void TownLockController::ShowAs(bool open) {
    _animator->SetTrigger(open ? "GoToUnlocked" : "GoToRecover");
}

void TownLockController::Explode() {
    _animator->SetTrigger("GoToExplode");
}

void TownLockController::OnClick() {
    SignalOnLockOnClick.Dispatch(_lockIndex);
    Sound::Play(CurrentSounds().PickaxeHit);
}

void TownLockController::PlayEffect() {
    Sound::Play(CurrentSounds().Explosion);
    // The lock must sit below a TownController in the scene, since the result is used without a
    // test.
    GetComponentInParent<TownController>()->Screen().PerformStrongerCameraShake();
}

}  // namespace game
