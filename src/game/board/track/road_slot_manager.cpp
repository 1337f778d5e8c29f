/*
 * Keeps a row of indicators and a counter in step with the track's places and the units on them.
 * Setup links the earning area and the economy, then adds one indicator a frame. After that, the
 * area's signal redraws the row and a change of player level lengthens it. Slots are only ever
 * added until a reset destroys them all.
 */
#include "game/board/track/road_slot_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/board/track/earning_area.h"
#include "game/model/economy/economy.h"

namespace game {

REGISTER_TYPE(RoadSlotController);
REGISTER_TYPE(RoadSlotManager);

void RoadSlotController::Describe(Fields& f) {
    f.Required("SpriteDisplayed", _spriteDisplayed)("SpriteOccupied", _spriteOccupied)("SpriteEmpty", _spriteEmpty);
}

void RoadSlotController::SetState(bool occupied) {
    _occupied = occupied;
    _spriteDisplayed->SetSprite(occupied ? _spriteOccupied : _spriteEmpty);
}

void RoadSlotManager::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f("TextInfo", _textInfo)("SlotTemplate", _slotTemplate)("KeepAmountTextBelow", _keepAmountTextBelow);
}

Routine RoadSlotManager::InitializationRoutine() {
    _linkedEarningArea = GetGameMode()->EarningArea();
    if (_linkedEarningArea)
        _linkedEarningArea->OnEarningsPerSecondChanged.Add(this, &RoadSlotManager::RoadSlotsChanged);
    GetGameMode()->Economy()->SignalOnPlayerLevelChanged.Add(this, &RoadSlotManager::OnPlayerLevelChanged);

    co_await AddMissingSlots();
    co_await NextFrame();
    UpdateText();
}

// The growing routine and both signals are cut off before the slots go, so that neither touches a
// slot being destroyed. Emptying _slots lets a later setup count from zero.
void RoadSlotManager::ResetState() {
    _runningLevelChangedRoutine.Stop();
    if (_linkedEarningArea) _linkedEarningArea->OnEarningsPerSecondChanged.RemoveAll(this);
    _linkedEarningArea = nullptr;
    if (GetGameMode()) GetGameMode()->Economy()->SignalOnPlayerLevelChanged.RemoveAll(this);

    for (const Ref<RoadSlotController>& slot : std::exchange(_slots, {})) slot->Object().Destroy();
}

int RoadSlotManager::GetNumOfOccupiedSlots() const {
    return static_cast<int>(std::ranges::count_if(_slots, [](const auto& slot) { return slot->IsOccupied(); }));
}

Ref<RoadSlotController> RoadSlotManager::AddRoadSlotController(bool occupied) {
    if (!_slotTemplate) return nullptr;
    const auto slot = Instantiate(_slotTemplate->Object(), Object())->GetComponent<RoadSlotController>();
    slot->SetState(occupied);
    _slots.push_back(slot);
    if (_keepAmountTextBelow && _textInfo) _textInfo->Object().SetAsLastSibling();
    return slot;
}

// With 3 units and 5 slots, indices 0 to 2 become occupied, 3 and 4 empty. No slot is added here.
void RoadSlotManager::RoadSlotsChanged() {
    const int taken = UnitsOnRoad();
    for (int i = 0; i < std::ssize(_slots); ++i) _slots[i]->SetState(i < taken);
    UpdateText();
}

void RoadSlotManager::UpdateText() {
    if (_textInfo) _textInfo->SetText(fmt::format("{}/{}", UnitsOnRoad(), Places()));
}

// A level change during growth replaces the running routine, so that two of them do not add slots
// side by side; the new one goes on from the slots already made.
void RoadSlotManager::OnPlayerLevelChanged() {
    _runningLevelChangedRoutine.Stop();
    _runningLevelChangedRoutine = StartRoutine(Grow());
}

Routine RoadSlotManager::AddMissingSlots() {
    while (_slotTemplate && std::ssize(_slots) < Places()) {
        co_await NextFrame();
        // The size before the addition is the new slot's index: with 3 units, index 2 starts
        // occupied and index 3 empty.
        AddRoadSlotController(std::ssize(_slots) < UnitsOnRoad());
    }
}

Routine RoadSlotManager::Grow() {
    co_await AddMissingSlots();
    UpdateText();
}

int RoadSlotManager::UnitsOnRoad() const {
    return _linkedEarningArea ? _linkedEarningArea->GetNumberOfUnitsOnRoad() : 0;
}

int RoadSlotManager::Places() const {
    return GetGameMode()->Economy()->RoadSlots();
}

}  // namespace game
