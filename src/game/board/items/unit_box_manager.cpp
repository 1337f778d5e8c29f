/*
 * Hands out free boxes on a timer and golden boxes from a saved queue, and swaps an opened box for
 * its unit. Update compares the unscaled clock with two due times, and taps bring the free box
 * closer. When a mode is left, ResetState stores how far its wait had come; Initialize picks that
 * up, adds the time away and notes whole boxes as a debt, which MakeUpTimeAway pays. A spawn that
 * answers no cell means a full board, and each caller deals with that in its own way.
 */
#include "game/board/items/unit_box_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/items/unit_box_controller.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(UnitBoxManager);

namespace {

constexpr double SecondsBetweenGoldenBoxes = 0.3;

}  // namespace

void UnitBoxManager::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f("FreeUnitBoxFrequency", _freeUnitBoxFrequency)("TimeReducedPerTap", _timeReducedPerTap);
}

void UnitBoxManager::Check() const {
    Require(_freeUnitBoxFrequency > 0, "FreeUnitBoxFrequency must be above 0");
}

void UnitBoxManager::OnCreated() {
    const auto takeFrequency = [this](const RemoteConfigValue& value) {
        // Zero or less is ignored: the frequency is a divisor below, and Check demands that it be
        // above 0.
        if (value.HasValue() && value.FloatValue() > 0) _freeUnitBoxFrequency = value.AsAmount<float>();
    };
    RemoteConfigFetcher::GetValue("free_unit_box_frequency", {this, takeFrequency});
}

void UnitBoxManager::Initialize() {
    // The fresh wait must be set first, because ResumeWaitOfModeBack only moves its due time
    // forward.
    UpdateNextFreeBoxSpawnTime();
    ResumeWaitOfModeBack();
    ScheduleGoldenBox();
    UnitBoxController::OpenSignal.Add(this, &UnitBoxManager::OnUnitBoxOpenRequest);
}

void UnitBoxManager::ResetState() {
    // This has to read the running wait before SetDefaultState starts a new one.
    KeepWaitOfModeLeft();
    UnitBoxController::OpenSignal.RemoveAll(this);
    SetDefaultState();
}

void UnitBoxManager::SetDefaultState() {
    _nextGoldenBoxSpawnTime = Never;
    _suspensions = 0;
    UpdateNextFreeBoxSpawnTime();
}

void UnitBoxManager::ResetData() {
    SetNumQueuedGoldenCrates(0);
    SetDefaultState();
}

void UnitBoxManager::Update() {
    if (!IsInitialized()) return;
    _timeSinceLastFreeBoxSpawned += Time::Delta();

    // Tapped seconds count as if the clock had run ahead: with a box due at 100 and 3 seconds
    // tapped, it comes at 97.
    if (!IsSuspended() && Time::Unscaled() + _timeReducedByTapping >= _nextFreeBoxSpawnTime) {
        // On a full board this box is lost, not put off: the wait starts over either way.
        if (!SpawnTimedBox()) SignalBoxSpawnBlocked.Dispatch();
        UpdateNextFreeBoxSpawnTime();
    }
    // Golden boxes wait too: they would take the cell that has been cleared for the unit of a video.
    if (!IsSuspended() && Time::Unscaled() >= _nextGoldenBoxSpawnTime && NumQueuedGoldenCrates() > 0) {
        // The queue shrinks only when a box found a cell; on a full board the same box is tried
        // again 0.3 seconds later.
        if (SpawnGoldenBox()) SetNumQueuedGoldenCrates(NumQueuedGoldenCrates() - 1);
        ScheduleGoldenBox();
    }
}

void UnitBoxManager::UpdateNextFreeBoxSpawnTime() {
    _timeReducedByTapping = 0;
    _timeSinceLastFreeBoxSpawned = 0;
    _nextFreeBoxSpawnDeltaTime = _freeUnitBoxFrequency;
    _nextFreeBoxSpawnTime = Time::Unscaled() + _freeUnitBoxFrequency;
}

void UnitBoxManager::KeepWaitOfModeLeft() {
    if (!IsInitialized()) return;
    const double now = Time::Unscaled();
    // The start follows from the due time, so time carried over from an earlier visit counts too.
    // With a wait of 10, due at 100, now 94 and 2 seconds tapped, the period began at 90 and 6
    // seconds have passed. The clamp keeps the result within one wait.
    const double periodStart = _nextFreeBoxSpawnTime - _nextFreeBoxSpawnDeltaTime;
    const double passed =
        std::clamp(now + _timeReducedByTapping - periodStart, 0.0, double{_nextFreeBoxSpawnDeltaTime});
    _leftWaits.insert_or_assign(GetGameMode()->Definition()->GameModePrefix(),
                                LeftWait{.passed = static_cast<float>(passed), .leftAt = now});
}

void UnitBoxManager::ResumeWaitOfModeBack() {
    _boxesOwedForTimeAway = 0;
    const auto left = _leftWaits.find(GetGameMode()->Definition()->GameModePrefix());
    if (left == _leftWaits.end()) return;
    // A clock put back while away gives no time.
    const double passed = left->second.passed + std::max(Time::Unscaled() - left->second.leftAt, 0.0);
    // Each stored wait is used once; its values have been read by now, as the iterator is dead
    // after this.
    _leftWaits.erase(left);
    // With a frequency of 10, 6 seconds passed before leaving and 27 away make 33: three boxes are
    // owed, and the next one is due in 7 seconds.
    _boxesOwedForTimeAway = FloorToInt(passed / _freeUnitBoxFrequency);
    const double intoThisWait = std::fmod(passed, double{_freeUnitBoxFrequency});
    _timeSinceLastFreeBoxSpawned = static_cast<float>(intoThisWait);
    _nextFreeBoxSpawnTime -= intoThisWait;
}

void UnitBoxManager::ScheduleGoldenBox() {
    _nextGoldenBoxSpawnTime = Time::Unscaled() + SecondsBetweenGoldenBoxes;
}

void UnitBoxManager::SpawnBox(int unitLevel, int boxQuality, SlotController& targetSlot) {
    const auto box = std::make_shared<UnitBoxSO>(unitLevel, boxQuality);
    GetGameMode()->SlotContentManager()->SpawnItemInSlot(box, targetSlot);
}

Ref<SlotController> UnitBoxManager::SpawnBox(int unitLevel, int boxQuality) {
    // Null when the board is full; callers read the answer as whether the box was placed.
    const Ref<SlotController> slot = GetGameMode()->SlotManager()->GetFirstUnoccupiedSlot();
    if (slot) SpawnBox(unitLevel, boxQuality, *slot);
    return slot;
}

Ref<SlotController> UnitBoxManager::SpawnTimedBox() {
    return SpawnBox(GetGameMode()->Economy()->GetFreeUnitBoxLevel(), BoxQuality::Free);
}

Ref<SlotController> UnitBoxManager::SpawnGoldenBox() {
    return SpawnBox(GetGameMode()->Economy()->GetGoldenBoxLevel(), BoxQuality::Golden);
}

void UnitBoxManager::RequestGoldenBoxDelivery(int count, bool triggerEvent) {
    SetNumQueuedGoldenCrates(NumQueuedGoldenCrates() + count);
    // Restarts the short delay, so a request made while others are queued also puts those off by
    // up to 0.3 seconds.
    ScheduleGoldenBox();
    if (triggerEvent) TavrinGame::Trigger(EventGoldenBoxGained{.NumberOfBoxes = count});
}

int UnitBoxManager::NumQueuedGoldenCrates() const {
    // Before initialization the answer is 0, without asking the mode for its save data.
    return IsInitialized() ? GetGameMode()->SaveData()->Slots()->NumEnqueuedGoldCrates() : 0;
}

void UnitBoxManager::SetNumQueuedGoldenCrates(int count) {
    GetGameMode()->SaveData()->Slots()->SetNumEnqueuedGoldCrates(count);
}

void UnitBoxManager::ReduceFreeBoxTime() {
    // The timer stands still on an inactive object; the tutorial uses that to hand out boxes by tapping alone.
    if (Object().IsActiveSelf()) {
        _timeReducedByTapping += _timeReducedPerTap;
    } else {
        SpawnTimedBox();
    }
}

void UnitBoxManager::MakeUpLostTime(float lostSeconds) {
    if (!Object().IsActiveSelf()) return;
    // Only whole waits count: 25 seconds at a frequency of 10 give two boxes. The loop stops at
    // the first box that finds no cell, and the rest are dropped.
    int owed = FloorToInt(lostSeconds / _freeUnitBoxFrequency);
    while (owed > 0 && SpawnTimedBox()) --owed;
}

void UnitBoxManager::MakeUpTimeAway() {
    // The debt is cleared even if the object is inactive or the board fills up, so a second call
    // pays nothing.
    int owed = std::exchange(_boxesOwedForTimeAway, 0);
    if (!Object().IsActiveSelf()) return;
    while (owed > 0 && SpawnTimedBox()) --owed;
}

void UnitBoxManager::OnUnitBoxOpenRequest(UnitBoxController& box, bool immediately) {
    const Ref<SlotController> slot = GetGameMode()->SlotManager()->GetSlotByContent(box);
    if (!slot) return;
    // AddUnitToSlot refuses a taken cell, so the box must leave first. Its object is not despawned
    // here and goes on with its animation.
    slot->SetContent(nullptr);
    GetGameMode()->SlotContentManager()->AddUnitToSlot(box.UnitLevel(), *slot);

    if (const auto unit = slot->ContentAs<SlotUnitController>()) {
        unit->PlayShowUpAnimation(!immediately);
        // The drag that opened the box goes on with the unit.
        if (immediately) unit->OnDragStart();
    }
    // The unit has just joined the cell, so the box is moved last among its siblings to be drawn
    // over it.
    box.Object().SetAsLastSibling();
}

}  // namespace game
