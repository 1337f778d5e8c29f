/*
 * Plays the merge of two units over a cell, and hides the real new unit until the reveal.
 * Initialize dresses both pictures in the old skin and starts to watch for two things that can
 * happen first: a drag from the cell, and the new unit's return to its pool. ShowNewCar ends the
 * watch for drags and shows the result, and Finish gives the object back. OnDespawned undoes
 * whatever is left, at whichever point the show stopped.
 */
#include "game/board/items/slot_unit_merge_anim.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/ui/image.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_drag_events.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/hud/displays/currency_add_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(SlotUnitMergeAnim);

namespace {

// The figure that floats up is for show; it is not what the merge awards.
constexpr double ShownXPFactor = 10;
const Vec3 XPOffset{0, 50, 0};

}  // namespace

void SlotUnitMergeAnim::Describe(Fields& f) {
    f.Required("Unit1", _unit1);
    f.Required("Unit2", _unit2);
    f.Required("Animator", _animator);
}

void SlotUnitMergeAnim::DescribeMethods(Methods& m) {
    m("ShowNewCar", this, &SlotUnitMergeAnim::ShowNewCar)("Finish", this, &SlotUnitMergeAnim::Finish);
}

void SlotUnitMergeAnim::Initialize(const AUnitSkinDefinition& oldUnitSkin,
                                   std::shared_ptr<AUnitSkinDefinition> newUnitSkin, SlotController& parentSlot,
                                   const Ref<SlotUnitController>& newUnit) {
    _unit1->SetSprite(oldUnitSkin.SpriteFront());
    _unit2->SetSprite(oldUnitSkin.SpriteFront());
    _newUnitSkin = std::move(newUnitSkin);
    _parentSlot = parentSlot;
    _newUnit = newUnit;

    if (_newUnit) {
        _newUnit->Object().SetActive(false);
        // Units are pooled, so the reference must be dropped when this one leaves; otherwise
        // ShowNewCar could switch on an object that lies in the pool or already serves another
        // cell.
        _newUnit->SignalOnDespawned.Add(this, &SlotUnitMergeAnim::OnNewUnitDespawned);
    }
    SlotDragEvents::OnDragStart.Add(this, [this](SlotController& slot, PointerEventData&) { OnSlotDragStart(slot); });
    Sound::Play(CurrentSounds().MergeEffect);
}

void SlotUnitMergeAnim::ShowNewCar() {
    // After the reveal a drag from the cell must no longer hide the second picture.
    SlotDragEvents::OnDragStart.RemoveAll(this);
    _unit2->SetSprite(_newUnitSkin->SpriteFront());
    // Without a unit the picture still changes to the new skin, but there is no level to work out
    // XP from.
    if (!_newUnit) return;
    _newUnit->Object().SetActive(true);
    ShowXP();
}

void SlotUnitMergeAnim::ShowXP() {
    // The level is the new unit's, not that of the merged pair: if the economy gives 3 XP for it,
    // the display shows 30.
    const double amount = ShownXPFactor * GameMode::Current()->Economy()->GetUnitMergeXP(_newUnit->Level());
    const auto display = CurrencyAddDisplay::Spawn({CurrencyID::XP, amount}, _parentSlot->Object(), XPOffset);
    if (display) display->GetTransform().SetRotation(FromEuler(Vec3(0)));
}

void SlotUnitMergeAnim::Finish() {
    Pools::MergeAnims().Despawn(Object());
}

void SlotUnitMergeAnim::OnSlotDragStart(SlotController& slot) {
    // The player has taken the new unit away before it was revealed.
    if (_parentSlot == &slot) _unit2->Object().SetActive(false);
}

void SlotUnitMergeAnim::ForgetNewUnit() {
    // The signal lives on the pooled unit, so a handler left there would fire again in the unit's
    // next life.
    if (_newUnit) _newUnit->SignalOnDespawned.RemoveAll(this);
    _newUnit = nullptr;
}

void SlotUnitMergeAnim::OnDespawned() {
    ForgetNewUnit();
    SlotDragEvents::OnDragStart.RemoveAll(this);
    // OnSlotDragStart may have hidden it, and the next merge expects both pictures visible.
    _unit2->Object().SetActive(true);
    _animator->Restart();
}

}  // namespace game
