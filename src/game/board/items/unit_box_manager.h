#pragma once

#include <limits>
#include <map>
#include <string>

#include "game/model/modes/game_mode_behaviour.h"

namespace game {

class SlotController;
class UnitBoxController;

// Drops a free box at regular times and the queued golden boxes one by one, and turns opened boxes into their units.
class UnitBoxManager : public AGameModeBehaviour {
public:
    // A free box was due on a full board. That box is lost.
    Signal<> SignalBoxSpawnBlocked;

    void Describe(Fields& f) override;
    void Check() const override;

    void SpawnBox(int unitLevel, int boxQuality, SlotController& targetSlot);
    // These take the first free cell and answer it; empty if the board is full.
    Ref<SlotController> SpawnBox(int unitLevel, int boxQuality);
    Ref<SlotController> SpawnTimedBox();
    Ref<SlotController> SpawnGoldenBox();

    // The queue is saved with the board, and waits for free cells.
    void RequestGoldenBoxDelivery(int count, bool triggerEvent);
    int NumQueuedGoldenCrates() const;
    void SetNumQueuedGoldenCrates(int count);

    // The length of the present wait for a free box, and how much of it has passed or been skipped.
    float NextFreeBoxSpawnDeltaTime() const { return _nextFreeBoxSpawnDeltaTime; }
    float TimeSinceLastFreeBoxSpawned() const { return _timeSinceLastFreeBoxSpawned; }
    float TimeReducedByTapping() const { return _timeReducedByTapping; }
    void ReduceFreeBoxTime();
    // Drops the free boxes of that many seconds, as far as there is room.
    void MakeUpLostTime(float lostSeconds);
    // Once a change of mode has ended: the free boxes that fell due while this mode's board was away, as far as there
    // is room. The wait for the next one already goes on from where it stood when the board was left.
    void MakeUpTimeAway();

    // Neither free nor golden boxes drop until each Suspend has had its Resume.
    void Suspend() { ++_suspensions; }
    void Resume() { _suspensions = std::max(_suspensions - 1, 0); }
    bool IsSuspended() const { return _suspensions > 0; }

    // Starts the timers afresh; for a prestige reset, ResetData also empties the queue.
    void SetDefaultState();
    void ResetData();

    using AGameModeBehaviour::Initialize;

private:
    static constexpr double Never = std::numeric_limits<double>::max();

    void OnCreated() override;
    void Initialize() override;
    void ResetState() override;
    void Update() override;

    void UpdateNextFreeBoxSpawnTime();
    void KeepWaitOfModeLeft();
    void ResumeWaitOfModeBack();
    void ScheduleGoldenBox();
    void OnUnitBoxOpenRequest(UnitBoxController& box, bool immediately);

    float _freeUnitBoxFrequency = 20;
    float _timeReducedPerTap = 1;

    // Both in unscaled time.
    double _nextFreeBoxSpawnTime = Never;
    double _nextGoldenBoxSpawnTime = Never;
    float _nextFreeBoxSpawnDeltaTime = std::numeric_limits<float>::max();
    float _timeSinceLastFreeBoxSpawned = 0;
    float _timeReducedByTapping = 0;
    int _suspensions = 0;

    // How far each mode that was left had come in its wait for a free box, and when it was left (unscaled), by save
    // prefix: time on a board before a change counts as much as time away from it.
    struct LeftWait {
        float passed = 0;
        double leftAt = 0;
    };
    std::map<std::string, LeftWait, std::less<>> _leftWaits;
    int _boxesOwedForTimeAway = 0;
};

}  // namespace game
