/*
 * Picks the next gesture for a hand by looking at the board, and governs when a new pick may be
 * made. GetUnitSlotsByLevelDict groups the slots that hold units by level, and the TrySuggest
 * methods search those groups, the slots or other controls and start a guide on the hand. They
 * answer false when they find nothing to do, so callers can chain them with || in order of
 * preference. _nextCheckTime spaces the picks: IsCheckDue compares it with the clock and also
 * wants a visible, settled board and an idle hand.
 */
#include "game/board/hints/hand_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/root/game.h"
#include "game/board/cells/prestige_progress_slot.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/hints/hand_controller.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/items/unit_box_controller.h"
#include "game/board/track/earning_area.h"
#include "game/model/economy/economy.h"
#include "game/model/wallet/currency.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/windows/purchase/unit_instant_buy_controller.h"

namespace game {

void AHandManager::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f.Required("HelpHand", _helpHand);
}

void AHandManager::OnShowView(BaseParentViewBehaviour* parent) {
    AGameModeBehaviour::OnShowView(parent);
    UpdateNextCheckTime();
}

void AHandManager::OnHideView(BaseParentViewBehaviour* parent) {
    AGameModeBehaviour::OnHideView(parent);
    InterruptAndDelay();
}

void AHandManager::ResetState() {
    _helpHand->CancelRunningSequence();
    _nextCheckTime = Never;
}

void AHandManager::OnEnable() {
    AGameModeBehaviour::OnEnable();
    // The hand is switched along with the manager through its own object.
    _helpHand->Object().SetActive(true);
}

void AHandManager::OnDisable() {
    AGameModeBehaviour::OnDisable();
    // The gesture is cancelled while the hand's object is still active; only then is that switched
    // off.
    InterruptAndDelay();
    if (_helpHand) _helpHand->Object().SetActive(false);
}

void AHandManager::InterruptAndDelay() {
    if (!_helpHand) return;
    _helpHand->CancelRunningSequence();
    UpdateNextCheckTime();
}

void AHandManager::DelayNextCheck(float seconds) {
    // IsCheckDue reads the same unscaled clock, so the game's time scale does not stretch the
    // delay.
    _nextCheckTime = Time::Unscaled() + seconds;
}

bool AHandManager::IsCheckDue() const {
    // A gesture aims at where the cells are when it is chosen. Under the splash of a change of mode the board is not
    // yet as it will be shown, and the cells make room for the special slots as they come back: a gesture aimed at them
    // while they move would press where nothing is by then.
    if (!IsViewVisible() || !IsInitialized() || !GameMode::IsHostReady()) return false;
    const Ref<SlotManager> board = GetGameMode()->SlotManager();
    // A mode without a SlotManager counts as one whose board is at rest.
    return !(board && board->IsTransitionInProgress()) && Time::Unscaled() >= _nextCheckTime && !_helpHand->IsRunning();
}

// The order within a level matters to the callers: units off the track come first, earning ones
// last. If the first and third slots hold idle units and the second an earning one, all of one
// level, the list becomes third, first, second. A level is entered only together with a slot, so
// no list is empty and front() and back() can be used directly.
AHandManager::UnitSlotsByLevel AHandManager::GetUnitSlotsByLevelDict(bool draggableOnly) const {
    UnitSlotsByLevel index;
    for (const Ref<SlotController>& slot : GetGameMode()->SlotManager()->Slots()) {
        const auto unit = slot->ContentAs<SlotUnitController>();
        if (!unit || (draggableOnly && !slot->IsCurrentlyDraggable())) continue;
        if (unit->IsEarning()) {
            index[unit->Level()].push_back(slot);
        } else {
            index[unit->Level()].push_front(slot);
        }
    }
    return index;
}

// The drag pivot is tried before the image, and the cell's own position serves when neither lies
// within the cell or the slot holds no unit.
Vec3 AHandManager::GetDragPositionForSlot(const SlotController& slot) {
    const Transform& cell = slot.GetTransform();
    if (const auto unit = slot.ContentAs<SlotUnitController>()) {
        // A unit that is still flying in lies outside its cell, where a press would miss it.
        for (const Ref<Transform>& grip : {unit->DragPivot(), unit->ImageTransform()}) {
            if (grip && cell.LocalRect().Contains(cell.InverseTransformPoint(grip->Position())))
                return grip->Position();
        }
    }
    return cell.Position();
}

// The slot must hold a unit, since the content is used without a test; slots from the level index
// do.
bool AHandManager::IsOnTrack(const Ref<SlotController>& slot) {
    return slot->ContentAs<SlotUnitController>()->IsEarning();
}

bool AHandManager::IsRecallable(const Ref<SlotController>& slot) {
    return IsOnTrack(slot) && slot->IsCurrentlyClickable();
}

bool AHandManager::TrySuggestOpenBox(int repeatAnimCount, const Action& onFinished) {
    // This is a copy, so dropping the slots without a box leaves the board's own list alone.
    auto boxes = GetGameMode()->SlotManager()->Slots();
    std::erase_if(boxes, [](const Ref<SlotController>& slot) { return !slot->ContentAs<UnitBoxController>(); });
    if (boxes.empty()) return false;
    _helpHand->ShowTapGuide(Random::Shared().Pick(boxes)->GetTransform().Position(), repeatAnimCount, onFinished);
    return true;
}

bool AHandManager::TrySuggestMerge(const UnitSlotsByLevel& draggable, int repeatAnimCount, const Action& onFinished) {
    for (const auto& slots : draggable | std::views::values) {
        // Lower levels come first, and only the first two slots of a level are compared. With one
        // unit of level 1 and two of level 2, the pair of level 2 is merged if compatible.
        if (slots.size() < 2 || !slots[0]->IsCompatibleWith(*slots[1])) continue;
        _helpHand->ShowDragGuide(GetDragPositionForSlot(*slots[0]), GetDragPositionForSlot(*slots[1]), repeatAnimCount,
                                 onFinished);
        return true;
    }
    return false;
}

// Taps a unit on the track so that it comes back to be merged, highest level first. It needs the
// index of all units, because the partner counts too: with one unit of level 3 idle and one
// racing, the size is 2 and the racing one is tapped. Units at the maximum level are passed over.
bool AHandManager::TrySuggestReturnUnitForMerge(const UnitSlotsByLevel& units, int repeatAnimCount,
                                                const Action& onFinished) {
    for (const auto& [level, slots] : units | std::views::reverse) {
        if (slots.size() < 2 || level >= GetGameMode()->Economy()->GetMaxUnitLevel()) continue;
        // Copied because the caller's index is const and the size test above must count idle units
        // as well.
        auto racing = slots;
        std::erase_if(racing, std::not_fn(IsRecallable));
        if (racing.empty()) continue;
        _helpHand->ShowTapGuide(GetDragPositionForSlot(*Random::Shared().Pick(racing)), repeatAnimCount, onFinished);
        return true;
    }
    return false;
}

bool AHandManager::TrySuggestSendToEarningArea(const UnitSlotsByLevel& draggable, int repeatAnimCount,
                                               const Action& onFinished) {
    const Ref<ABaseEarningArea> area = GetGameMode()->EarningArea();
    const Ref<SceneObject> target = area ? area->DropTarget() : nullptr;
    if (!target || area->IsFull()) return false;
    for (const auto& slots : draggable | std::views::values | std::views::reverse) {
        // Units off the track stand in front, so an earning one here means the whole level is
        // already on the track.
        if (IsOnTrack(slots.front())) continue;
        _helpHand->ShowDragGuide(GetDragPositionForSlot(*slots.front()), target->GetTransform().Position(),
                                 repeatAnimCount, onFinished);
        return true;
    }
    return false;
}

bool AHandManager::TrySuggestUnitMove(int repeatAnimCount, const Action& onFinished) {
    const UnitSlotsByLevel draggable = GetUnitSlotsByLevelDict(true);
    // Merging comes first, then recalling a partner, then sending a unit to earn. The full index
    // is built only if no merge was found.
    return TrySuggestMerge(draggable, repeatAnimCount, onFinished) ||
           TrySuggestReturnUnitForMerge(GetUnitSlotsByLevelDict(false), repeatAnimCount, onFinished) ||
           TrySuggestSendToEarningArea(draggable, repeatAnimCount, onFinished);
}

bool AHandManager::TrySuggestPrestige(int repeatAnimCount, const Action& onFinished) {
    const Ref<PrestigeSystemManager> prestige = AGame::Service<PrestigeSystemManager>();
    if (!prestige || !prestige->IsReadyToPrestige() || prestige->IsCooldownRunning()) return false;
    // Looked up once and then kept. Inactive ones are included in the search, so whether it can be
    // seen is tested separately below.
    if (!_prestigeProgressSlot) _prestigeProgressSlot = Scenes::FindComponent<PrestigeProgressSlot>(Inactive::Include);
    if (!_prestigeProgressSlot || !_prestigeProgressSlot->Object().IsActiveInHierarchy()) return false;

    const Ref<CanvasGroup> group = _prestigeProgressSlot->GetComponent<CanvasGroup>();
    if (!group || !group->Interactable) return false;
    // The hand's own answer is passed on, so a busy hand makes this false.
    return _helpHand->ShowTapGuide(_prestigeProgressSlot->GetTransform().Position(), repeatAnimCount, onFinished);
}

bool AHandManager::TrySuggestInstantPurchaseUnit(int repeatAnimCount, const Action& onFinished) {
    const auto control = GetGameMode()->UnitInstantBuyController();
    // The control must exist, the slots must not be occupied and the coins must suffice, or the
    // tap would buy nothing.
    if (!control || GetGameMode()->SlotManager()->AreSlotsOccupied() || !CanAffordInstantPurchaseUnit()) return false;
    _helpHand->ShowTapGuide(AHandController::AimAt(control->Object()), repeatAnimCount, onFinished);
    return true;
}

bool AHandManager::CanAffordInstantPurchaseUnit() const {
    // Both the level and its price are worked out afresh on each call, since the level follows
    // from the coins held at that moment.
    return Currency::Instance()->HasEnoughCurrency(GetGameMode()->Economy()->GetUnitCoinPrice(InstantBuyUnitLevel()));
}

// Besides setting the price above, this level is the threshold below which AutoHandManager sells a
// unit from a full board, so a change here affects both.
int AHandManager::InstantBuyUnitLevel() const {
    const double coins = Currency::Instance()->GetCurrency(GetGameMode()->PrimaryCurrency());
    return GetGameMode()->Economy()->GetInstantBuyUnitLevel(coins);
}

}  // namespace game
