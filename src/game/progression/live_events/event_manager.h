#pragma once

#include <optional>

#include "engine/locale/term.h"
#include "framework/core/math/min_max_pair.h"
#include "framework/core/root/singleton.h"
#include "framework/core/timers/timer_manager.h"
#include "game/model/records/save_file.h"
#include "game/progression/live_events/event_data_so.h"
#include "game/progression/live_events/event_definitions.h"

namespace game {

// Runs the live events, one at a time with a pause between them, and winds each up when its time is over.
// It also names the main game mode, so it must be awake before any mode's save set is first read.
class EventManager : public Singleton<EventManager> {
public:
    using EventPtr = std::shared_ptr<EventDefinition>;

    // Counts down the running event, the pause before the next, or the wait for the unlock.
    static constexpr const char* TimerID = "LiveOpsEventTimer";

    std::shared_ptr<EventDefinitions> Definitions;
    // What the event button says while an event's mode is played.
    Term ReturnTerm;
    // With the new current event, or null.
    Signal<EventPtr> SignalCurrentEventChanged;

    void Describe(Fields& f) override;

    std::shared_ptr<GameModeDefinition> MainGameMode() const { return Definitions->MainGameMode; }

    // Each is null when there is no such event.
    EventPtr GetEventByID(const EventDataSO::ID& id) const;
    EventPtr CurrentEvent() const { return _data ? GetEventByID(_data->CurrentEventID()) : nullptr; }
    EventPtr NextEvent() const { return _data ? GetEventByID(_data->NextEventID()) : nullptr; }
    EventPtr LastEvent() const { return _data ? GetEventByID(_data->LastEventID()) : nullptr; }

    EventDataSO::ID CurrentEventID() const { return _data ? _data->CurrentEventID() : NotLoaded; }
    EventDataSO::ID NextEventID() const { return _data ? _data->NextEventID() : NotLoaded; }
    EventDataSO::ID LastEventID() const { return _data ? _data->LastEventID() : NotLoaded; }
    int EventCounter() const { return _data ? _data->EventCounter() : 0; }

    // 0 while the timer is not running.
    double GetSecondsRemaining() const;

private:
    static constexpr const char* NotLoaded = "Data is null";

    void Start() override;
    void Update() override;
    void RequestRemoteValues();
    Routine BeginWhenReady();

    void OnTimerRefresh(TimerRefreshEvent, const TimerInfo& timer);
    void UpdateState();
    void StartNewEvent();
    void EndCurrentEvent();
    void ScheduleNextEvent();
    EventPtr ChooseEvent();

    Routine FinishEvent(EventPtr event);
    void CompleteFinish(int rewardDiamonds);

    float _eventDurationInDays = 3;
    MinMaxPair _intervalBetweenEvents{0.5f, 2};
    int _unitLvlToUnlock = 12;
    // How often to look again while events are locked.
    float _unlockDelayDays = 0.3f;
    // Decides between events that have been chosen equally often.
    std::vector<std::string> _eventPriorityOrder;

    std::optional<SaveFile<EventDataSO>> _storage;
    // Null until it is loaded.
    std::shared_ptr<EventDataSO> _data;
    // From an event's end until its summary has been closed; the rotation stands still meanwhile.
    bool _isFinishing = false;
    // An update starts the timer that asks for updates, so each waits for its own frame.
    bool _isUpdateDue = false;
};

}  // namespace game
