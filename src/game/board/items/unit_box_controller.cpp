/*
 * Decides when a unit box opens, and makes sure that it does so once. Taps, drags and the timer
 * all end in Open, which starts the animation and raises OpenSignal; the listener puts the unit in
 * the cell. The box itself stays out of its pool until Despawn is called by name.
 */
#include "game/board/items/unit_box_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "game/board/items/merge_rules.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"
#include "services/vibration/vibrations.h"

namespace game {

REGISTER_TYPE(UnitBoxController);

namespace {

constexpr float AutoOpenSeconds = 9;

}  // namespace

void UnitBoxController::DescribeMethods(Methods& m) {
    ABaseBoxController::DescribeMethods(m);
    m("Despawn", this, &UnitBoxController::Despawn);
    m("PlayWindupSound", this, &UnitBoxController::PlayWindupSound);
    m("PlayOpenSound", this, &UnitBoxController::PlayOpenSound);
}

void UnitBoxController::OnSpawned() {
    ABaseBoxController::OnSpawned();
    _secondsOnScreen = 0;
    _canBeOpened = true;
}

void UnitBoxController::Initialize(UnitBoxSO& data) {
    ABaseBoxController::Initialize(data);
    // Kept ready because a drag shows the unit, not the box, under the cursor.
    _unitSprite = CurrentSkin()->GetUnitSkinByLevel(data.UnitLevel)->SpriteFront();
}

void UnitBoxController::Update() {
    // The wait keeps pace with the animator: at double speed the 9 seconds pass in 4.5. Unscaled
    // time keeps the game's time scale out of it.
    _secondsOnScreen += Time::UnscaledDelta() * AnimatorSpeed();
    if (_secondsOnScreen >= AutoOpenSeconds) Open(false);
}

void UnitBoxController::Open(bool immediately) {
    // The flag falls before the signal goes out, so a second tap, or Update calling again on each
    // later frame, ends here.
    if (!std::exchange(_canBeOpened, false)) return;
    if (_animator) _animator->SetTrigger(immediately ? "OpenImmediately" : "Open");
    OpenSignal.Dispatch(*this, immediately);
}

bool UnitBoxController::IsCompatibleWith(const Ref<ISlotItemController>& other) const {
    return MergeRules::AllowMergeIntoBox() && MergeRules::CountsAsUnitOfLevel(other, UnitLevel()) &&
           HasLevelAbove(UnitLevel());
}

bool UnitBoxController::CanCurrentlyReceiveDragEvents() const {
    return MergeRules::AllowMergeIntoBox();
}

void UnitBoxController::OnClicked() {
    Vibrations::Vibrate(VibrationIntensity::Moderate);
    Open(false);
}

void UnitBoxController::OnDragStart() {
    Vibrations::Vibrate(VibrationIntensity::Strong);
    // No windup here: the unit has to be in the cell at once for the drag to go on with it.
    Open(true);
}

void UnitBoxController::Despawn() {
    Pools::SlotItems().Despawn(Object());
}

void UnitBoxController::PlayWindupSound() {
    Sound::Play(CurrentSounds().OpenBoxWindup);
}

void UnitBoxController::PlayOpenSound() {
    Sound::Play(CurrentSounds().OpenBox);
}

}  // namespace game
