/*
 * Runs the rotation of live events on a single timer, which measures in turn an event, the pause
 * after it, or the wait until the player's level is high enough. A change of the timer only raises
 * a flag; Update then calls UpdateState, which picks the next step from the saved record. The end
 * of an event passes through the coroutine FinishEvent, and the rotation stands still until
 * CompleteFinish. None of this begins before BeginWhenReady has seen the record loaded and a game
 * mode ready.
 */
#include "game/progression/live_events/event_manager.h"

#include <algorithm>

#include "framework/core/saves/loading_utility.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/live_events/event_wind_up.h"

namespace game {

REGISTER_TYPE(EventManager);

namespace {

// An event in which the player never merged ends without a summary or a reward.
constexpr int LowestRewardedUnitLevel = 2;
// A remote length of nothing must not have the timer restarted and saved in every frame.
constexpr double ShortestTimerSeconds = 1;

void StartTimer(float days) {
    // Shortened to end on a whole local hour, which is easier to remember.
    const TimeSpan intoThisHour{Time::LocalNow().Ticks % TimeSpan::TicksPerHour};
    TimeSpan duration = TimeSpan::FromDays(days);
    // Three days begun at 14:20 last 2 days, 23 hours and 40 minutes and end at 14:00. A length
    // shorter than the time since the last full hour is left whole, since it would turn negative:
    // 0.01 days begun at 14:20 stay 14.4 minutes.
    if (duration > intoThisHour) duration = duration - intoThisHour;
    const double seconds = std::max(ShortestTimerSeconds, duration.TotalSeconds());
    TimerManager::Active()->CreateTimer(EventManager::TimerID, static_cast<float>(seconds));
}

}  // namespace

void EventManager::Describe(Fields& f) {
    f.Required("Definitions", Definitions)("ReturnTerm", ReturnTerm);
    f("EventDurationInDays", _eventDurationInDays)("IntervalBetweenEvents", _intervalBetweenEvents);
    f("UnitLvlToUnlock", _unitLvlToUnlock)("UnlockDelayDays", _unlockDelayDays);
    f("EventPriorityOrder", _eventPriorityOrder);
}

EventManager::EventPtr EventManager::GetEventByID(const EventDataSO::ID& id) const {
    const auto& events = Definitions->Events;
    // An empty optional equals no string, so a missing id finds nothing and gives null, as does
    // the id of an event that is no longer defined.
    const auto found = std::ranges::find_if(events, [&](const EventPtr& event) { return event->EventID() == id; });
    return found != events.end() ? *found : nullptr;
}

double EventManager::GetSecondsRemaining() const {
    const Ref<ITimerManager> timers = TimerManager::Active();
    const TimerInfo timer = timers->GetRunningTimerInfo(TimerID);
    // A timer that is overdue but still listed gives 0, not a negative time.
    return timer ? std::max(0.0, timers->GetTimerExpirationDuration(*timer)) : 0;
}

void EventManager::Start() {
    RequestRemoteValues();
    _storage.emplace("eventdata");
    LoadingUtility::Load(*_storage, {this, [this] { _data = _storage->Data(); }});
    StartRoutine(BeginWhenReady());
}

void EventManager::RequestRemoteValues() {
    RemoteConfigFetcher::Override("event_duration_days", this, _eventDurationInDays);
    RemoteConfigFetcher::Override("event_interval_min_days", this, _intervalBetweenEvents.Min);
    RemoteConfigFetcher::Override("event_interval_max_days", this, _intervalBetweenEvents.Max);
    RemoteConfigFetcher::Override("event_unlock_unit_level", this, _unitLvlToUnlock);
    RemoteConfigFetcher::Override("event_unlock_delay_days", this, _unlockDelayDays);
    RemoteConfigFetcher::Override("event_priority_order", this, _eventPriorityOrder);
}

Routine EventManager::BeginWhenReady() {
    co_await Until([this] { return _data && LoadingUtility::NumProcessesRunning() == 0 && GameMode::IsHostReady(); });

    // Added only after the wait, because a refresh leads to UpdateState, which reads _data without
    // testing it.
    TimerManager::Active()->OnRefreshSignal.Add(this, &EventManager::OnTimerRefresh);
    // The skin is set on the mode's definition in memory, so an event taken up from the save has
    // to dress its mode again.
    if (const EventPtr event = CurrentEvent()) event->ApplySkin();
    UpdateState();
    SignalCurrentEventChanged.Dispatch(CurrentEvent());
}

void EventManager::OnTimerRefresh(TimerRefreshEvent, const TimerInfo& timer) {
    if (timer && timer->ID == TimerID) _isUpdateDue = true;
}

void EventManager::Update() {
    if (_isUpdateDue) UpdateState();
}

void EventManager::UpdateState() {
    const bool isTimerRunning = TimerManager::Active()->IsTimerRunning(TimerID);
    // Cleared before the branches, because StartTimer may raise the flag again and that request
    // must survive for the next frame.
    _isUpdateDue = false;
    // A request dropped here is not lost, since CompleteFinish raises the flag again.
    if (_isFinishing) return;

    // Comes before the timer test, because an interrupted finish may already have started the
    // pause, and its payment must not wait for that to end.
    if (const EventPtr ended = _data->PendingFinish() ? GetEventByID(_data->PendingFinish()->EventID) : nullptr) {
        StartRoutine(FinishEvent(ended));
    } else if (isTimerRunning) {
        return;
    } else if (_data->CurrentEventID()) {
        EndCurrentEvent();
    } else if (GameMode::Current()->Economy()->LifetimeLastUnitLevelDiscovered() < _unitLvlToUnlock) {
        StartTimer(_unlockDelayDays);
    } else {
        StartNewEvent();
    }
}

void EventManager::StartNewEvent() {
    // Started even when no event can be had, so the rotation looks again later instead of coming
    // to rest.
    StartTimer(_eventDurationInDays);
    // An event reserved before the pause was counted when it was chosen, so it does not pass
    // through ChooseEvent again.
    const EventPtr event = NextEvent() ? NextEvent() : ChooseEvent();
    if (!event) return;

    event->ApplySkin();
    _data->SetCurrentEventID(event->EventID());
    _data->SetLastEventID(event->EventID());
    // Cleared so that the end of this event finds no successor and schedules one.
    _data->SetNextEventID(std::nullopt);
    SignalCurrentEventChanged.Dispatch(event);
}

void EventManager::EndCurrentEvent() {
    const EventPtr event = CurrentEvent();
    // Cleared before the dispatch, so that listeners who ask for CurrentEvent already get null.
    _data->SetCurrentEventID(std::nullopt);
    // Saved with the same write, so that a finish cut short by a quit is taken up again at the next start.
    if (event) _data->SetPendingFinish(PendingEventFinish{event->EventID()});
    SignalCurrentEventChanged.Dispatch(nullptr);
    if (event) StartRoutine(FinishEvent(event));
}

void EventManager::ScheduleNextEvent() {
    // Needs at least one defined event. FinishEvent, the only caller, holds one.
    _data->SetNextEventID(ChooseEvent()->EventID());
    StartTimer(_intervalBetweenEvents.RandomValue());
}

EventManager::EventPtr EventManager::ChooseEvent() {
    if (Definitions->Events.empty()) return nullptr;

    // Pairs compare by their first part, so the least chosen event wins and the priority order
    // only breaks ties. An id missing from that order ranks behind all the listed ones. With the
    // order b, a and the counts a 1, b 1, c 0, c is chosen first with (0, 2), and then b with (1,
    // 0).
    const auto rank = [this](const EventPtr& event) {
        const auto priority = std::ranges::find(_eventPriorityOrder, event->EventID()) - _eventPriorityOrder.begin();
        return std::pair(_data->TimesChosen(event->EventID()), priority);
    };
    EventPtr chosen = std::ranges::min(Definitions->Events, {}, rank);
    _data->RecordChoice(chosen->EventID());
    return chosen;
}

// Every step may be run again at the next start, up to the payment.
Routine EventManager::FinishEvent(EventPtr event) {
    // Set before the first wait, so that no UpdateState in between starts a second finish.
    _isFinishing = true;
    co_await EventWindUp::ReturnToMainMode();
    const Ref<GameModeSaveData> progress = GameModeSaveData::GetSaveData(event->EventID());
    co_await progress->LoadAsync();

    // The saved summary wins, because on a second run the progress may already be wiped. Summarize
    // is called either way, as value_or evaluates its argument first.
    EventSummaryModel summary = _data->PendingFinish()->Summary.value_or(EventWindUp::Summarize(*progress));
    _data->SetPendingFinish(PendingEventFinish{event->EventID(), summary});
    // Written out before the reset, so that a quit between the two cannot lose the summary.
    _storage->Save();
    progress->ResetProgress();
    EventWindUp::ResetOwnCurrencies(*event->GameModeDefinition);
    // A repeated run that finds a successor already stored neither chooses another nor restarts
    // the pause.
    if (!_data->NextEventID()) ScheduleNextEvent();

    if (summary.MaxCarLevel < LowestRewardedUnitLevel) {
        TavrinGame::Trigger(EventLiveOpsFinished{.GameModeName = event->EventID()});
        co_return CompleteFinish(0);
    }
    summary.EventDefinition = event;
    // Copies the amount, because the window calls this after the coroutine and its locals may be
    // gone.
    const auto pay = [this, diamonds = event->RewardDiamonds] { CompleteFinish(diamonds); };
    // A summary that cannot be shown is paid for all the same.
    if (!TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::EventOver, summary, {this, pay})) pay();
}

void EventManager::CompleteFinish(int rewardDiamonds) {
    // Only the first call after a finish gets past this, so the reward cannot be paid twice.
    if (!std::exchange(_isFinishing, false)) return;
    _data->SetPendingFinish(std::nullopt);
    if (rewardDiamonds > 0) Currency::Instance()->AddDiamonds(rewardDiamonds, true);
    _isUpdateDue = true;
}

}  // namespace game
