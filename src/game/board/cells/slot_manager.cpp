/*
 * Creates the board's cells, adds more as the player's level allows, and keeps them in place.
 * Saved records become cells first, then Grow appends the ones still due. A cell's index in the
 * list is also the index of its record, so cells are only ever added at the end. Changes to the
 * cells or the special slots lead to RecalculatePositions, which lays out both lists together and
 * counts the moves still under way.
 */
#include "game/board/cells/slot_manager.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/board/cells/slot_arrival.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_drag_events.h"
#include "game/board/cells/slot_grid_calculator.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode_save_data.h"

namespace game {

REGISTER_TYPE(SlotManager);

void SlotManager::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f.Required("SlotTemplate", _slotTemplate);
    f.Required("SlotArrivalTemplate", _slotArrivalTemplate);
    f.Required("MergeAnimTemplate", _mergeAnimTemplate);
    f.Required("SlotsParent", _slotsParent);
    f.Required("SlotGridCalculator", _slotGridCalculator);
    f("DragClampArea", _dragClampArea);
}

// SlotInteractionManager spawns its merge effect from the template set here, so this has to run
// before the first merge.
void SlotManager::InstallPooledTemplates() const {
    Pools::SetSlotArrivalAnimTemplate(_slotArrivalTemplate);
    Pools::SetMergeAnimTemplate(_mergeAnimTemplate);
}

// Goes through a copy of the saved list, since the list could change while the routine waits
// between frames.
Routine SlotManager::InitializationRoutine() {
    if (GetGameMode()) {
        // One cell a frame, so that a large board does not stall the loading screen.
        for (const std::shared_ptr<SlotDataSO>& saved : std::vector(GetGameMode()->SaveData()->Slots()->Slots)) {
            co_await NextFrame();
            CreateCell(saved);
        }
        // Added only after the saved cells exist, so that a change of level cannot append a new
        // cell among them.
        GetGameMode()->Economy()->SignalOnPlayerLevelChanged.Add(this, &SlotManager::OnPlayerLevelChanged);
        co_await Grow(false);
        // Needed even after Grow: the saved cells are created without a layout, and Grow does none
        // when no cell is due.
        RecalculatePositions(false);
    }
    co_await NextFrame();
}

// Growth stops first, so that no cell is added during the teardown, and the drag is cancelled
// while its cell still exists. The list is emptied before the cells are destroyed, so nobody can
// reach a dying cell through it.
void SlotManager::ResetState() {
    _growth.Stop();
    SlotDragEvents::CancelDrag();
    for (const Ref<SlotController>& slot : std::exchange(_slots, {})) slot->Object().Destroy();
    if (GetGameMode()) GetGameMode()->Economy()->SignalOnPlayerLevelChanged.RemoveAll(this);
}

Ref<SlotController> SlotManager::GetFirstUnoccupiedSlot() const {
    const auto found = std::ranges::find_if_not(_slots, &SlotController::IsOccupied);
    return found != _slots.end() ? *found : nullptr;
}

Ref<SlotController> SlotManager::GetSlotByContent(const ISlotItemController& item) const {
    // Compares identity, so an equal item in another cell does not match.
    const auto found = std::ranges::find_if(_slots, [&](const auto& slot) { return slot->Content() == &item; });
    return found != _slots.end() ? *found : nullptr;
}

int SlotManager::GetNumFreeSlots() const {
    return static_cast<int>(std::ssize(_slots) - std::ranges::count_if(_slots, &SlotController::IsOccupied));
}

// A growth still running is replaced: two at once could both pass the size check, wait a frame and
// add one cell too many.
void SlotManager::OnPlayerLevelChanged() {
    _growth.Stop();
    _growth = StartRoutine(Grow(true));
}

Routine SlotManager::Grow(bool animate) {
    // The limit is read anew on each pass. With 5 cells and a limit of 7, the cells 5 and 6 are
    // added a frame apart; a lower limit removes none.
    while (std::ssize(_slots) < GetGameMode()->Economy()->MergeSlots()) {
        co_await NextFrame();
        AddSlotController(animate);
    }
}

void SlotManager::AddSlotController(bool animate) {
    // The size before the addition is the new cell's index: with 5 cells, the next record is
    // number 5.
    const int index = static_cast<int>(_slots.size());
    const Ref<SlotController> slot = CreateCell(GetGameMode()->SaveData()->Slots()->GetOrCreateSlot(index, animate));
    // Comes after the cell is in the list, so that the layout makes room for it; the arrival
    // effect then lasts as long as the move.
    const float seconds = RecalculatePositions(animate);
    if (animate) slot->Object().AddComponent<SlotArrival>()->Play(_slotArrivalTemplate, seconds);
}

// Gives the cell no place in the grid; the caller has to run a layout afterwards.
Ref<SlotController> SlotManager::CreateCell(std::shared_ptr<SlotDataSO> data) {
    const Ref<SlotController> slot = Instantiate(_slotTemplate, _slotsParent->Object());
    slot->Initialize(std::move(data));
    return _slots.emplace_back(slot);
}

void SlotManager::RegisterSpecialSlot(ISpecialSlot& slot) {
    const Ref<ISpecialSlot> added = slot;
    if (std::ranges::find(_specialSlots, added) == _specialSlots.end()) _specialSlots.push_back(added);
    slot.SlotTransform().Object().SetParent(_slotsParent->Object(), Keep::LocalPlacement);

    const auto fadeIn = [this, added] {
        // Checked again, as the slot may have been unregistered or destroyed while the cells were
        // moving.
        if (added && std::ranges::find(_specialSlots, added) != _specialSlots.end()) added->FadeVisible(true);
    };
    TweenSequence(*this).AppendInterval(RecalculatePositions(true)).AppendCallback({this, fadeIn});
}

void SlotManager::UnregisterSpecialSlot(ISpecialSlot& slot) {
    const Tween fadeOut = slot.FadeVisible(false);
    // Leaves the list at once, so a layout during the fade already ignores it. A slot that was not
    // registered causes no layout.
    if (std::erase(_specialSlots, Ref<ISpecialSlot>(slot)) == 0) return;
    TweenSequence(*this).AppendInterval(fadeOut.Duration()).AppendCallback({this, [this] {
                                                                                RecalculatePositions(true);
                                                                            }});
}

float SlotManager::RecalculatePositions(bool animate) {
    // Destroyed slots go first, since the sort and the layout below use every entry.
    std::erase(_specialSlots, Ref<ISpecialSlot>());
    // Stable, so slots of equal priority keep the order in which they were registered.
    std::ranges::stable_sort(_specialSlots, {}, &ISpecialSlot::Priority);

    std::vector<Ref<RectTransform>> places;
    for (const Ref<SlotController>& slot : _slots) places.emplace_back(slot->SlotTransform());
    for (const Ref<ISpecialSlot>& slot : _specialSlots) places.emplace_back(slot->SlotTransform());

    const float seconds = _slotGridCalculator->Recalculate(places, _slotsParent->SizeDelta(), animate);
    if (seconds > 0) {
        // A count and not a flag, because layouts can overlap: if a second one starts before the
        // first has ended it goes to 2, and the transition is over only when both have brought it
        // back to 0.
        ++_transitions;
        TweenSequence(*this).AppendInterval(seconds).AppendCallback({this, [this] { --_transitions; }});
    }
    return seconds;
}

}  // namespace game
