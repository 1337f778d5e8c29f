/*
 * Runs the quest board of the main mode: it loads the saved states, turns them into live quests
 * once the player has reached the unlock level, and tops the board up at set hours of the local
 * day. InitializationRoutine loads and filters the record, and FinishInitialization then rebuilds
 * the quests and restarts the timer. From there the timer's states drive the filling, while claim
 * and cancel events drive the removal. The list of active quests and the saved record change
 * together, so that a later start can rebuild the board from the record alone. ResetState undoes
 * the subscriptions and live quests but keeps the record in memory.
 */
#include "game/progression/quests/quests_manager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/saves/loading_utility.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/quests/quest_definition.h"

namespace game {

REGISTER_TYPE(QuestsManager);

// ---- The record

void QuestboardSO::Describe(Fields& f) {
    f("_quests", _quests);
}

void QuestboardSO::WriteDefaults() {
    // Unlinked before the clear: the states are shared, and one still held elsewhere would go on
    // reporting its changes to this record.
    UnlinkAll();
    _quests.clear();
}

void QuestboardSO::Add(const std::shared_ptr<QuestStateSO>& state) {
    _quests.push_back(state);
    state->SignalRequestSave.Add(this, &QuestboardSO::MarkChanged);
    MarkChanged();
}

void QuestboardSO::Remove(const std::shared_ptr<QuestStateSO>& state) {
    // Found by pointer, not by kind. A state that is not on the board is ignored, and the record
    // is then not marked as changed.
    const auto found = std::ranges::find(_quests, state);
    if (found == _quests.end()) return;
    state->SignalRequestSave.Remove(this, &QuestboardSO::MarkChanged);
    _quests.erase(found);
    MarkChanged();
}

void QuestboardSO::LinkAll() {
    // Empty entries must go before the loop below, which calls into each state unchecked. The
    // record is marked only if something was dropped, so linking an intact board causes no change.
    const auto dropped = std::erase_if(_quests, [](const std::shared_ptr<QuestStateSO>& state) {
        return !state || !state->Kind || state->Kind->empty();
    });
    for (const auto& state : _quests) state->SignalRequestSave.Add(this, &QuestboardSO::MarkChanged);
    if (dropped > 0) MarkChanged();
}

void QuestboardSO::UnlinkAll() {
    for (const auto& state : _quests) {
        // The null check matters here, because the list may not have been through LinkAll yet.
        if (state) state->SignalRequestSave.Remove(this, &QuestboardSO::MarkChanged);
    }
}

// ---- The schedule

std::optional<TimeSpan> TimeUntilNextRefill(const std::vector<int>& hours, TimeSpan timeOfDay) {
    // With hours 0, 6, 12, 18 and a time of 12:30, the first later hour is 18 and the wait is 5 h
    // 30 min. At 23:59 none is later, so 0 + 24 gives one minute. The comparison is strict: at
    // 12:00 sharp the answer is 18, not a wait of zero. The first match is taken in list order, so
    // the hours are expected to ascend.
    if (hours.empty()) return std::nullopt;
    const int hour = timeOfDay.Hours();
    const auto later = std::ranges::find_if(hours, [hour](int h) { return h > hour; });
    const int next = later != hours.end() ? *later : hours.front() + 24;
    return TimeSpan::FromHours(next) - timeOfDay;
}

namespace {

// A list that the schedule cannot use keeps the one before it.
bool IsUsableRefillList(const std::vector<int>& hours) {
    return !hours.empty() && std::ranges::all_of(hours, [](int h) { return h >= 0 && h <= 23; });
}

}  // namespace

// ---- The board

void QuestsManager::Describe(Fields& f) {
    AGameModeBehaviour::Describe(f);
    f("QuestDefinitions", QuestDefinitions)("FirstTimeQuests", FirstTimeQuests)("RefillHours", RefillHours);
    f.Required("RefillTimer", _refillTimer);
    f("MaxActiveQuestCount", _maxActiveQuestCount)("UnitLvlToUnlock", _unitLvlToUnlock);
}

void QuestsManager::Check() const {
    // The names must be unique because a saved quest finds its kind by name alone, through
    // FindDefinition.
    std::set<std::string> names;
    for (const auto& kind : QuestDefinitions) {
        Require(kind != nullptr, "QuestDefinitions may not hold an empty entry");
        Require(names.insert(kind->Name).second, "two quest kinds are named " + kind->Name);
    }
    // A negative maximum would turn into a huge number in this cast and pass; the last check of
    // this method catches it.
    Require(FirstTimeQuests.size() <= static_cast<std::size_t>(_maxActiveQuestCount),
            "FirstTimeQuests holds more than the board can show");
    for (const auto& kind : FirstTimeQuests) {
        Require(std::ranges::find(QuestDefinitions, kind) != QuestDefinitions.end(),
                "each of FirstTimeQuests must be among QuestDefinitions, or its saved quests would be lost");
    }
    Require(IsUsableRefillList(RefillHours), "RefillHours needs at least one hour, each from 0 to 23");
    Require(_maxActiveQuestCount > 0, "MaxActiveQuestCount must be above 0");
}

bool QuestsManager::IsAllowedInCurrentGameMode() {
    return GameMode::IsMainModeCurrent();
}

bool QuestsManager::IsQuestsUnlocked() const {
    // False without a current mode. The economy is not checked here, which is why
    // InitializationRoutine waits for it first. The bound is inclusive: with the default of 6,
    // level 6 unlocks the board.
    const Ref<GameMode> mode = GameMode::Current();
    return mode && mode->Economy()->LifetimeLastUnitLevelDiscovered() >= _unitLvlToUnlock;
}

void QuestsManager::Awake() {
    AGameModeBehaviour::Awake();
    // The id has to be set before FinishInitialization restarts the timer.
    _refillTimer->SetTimerID(RefillTimerID);
}

void QuestsManager::Start() {
    RemoteConfigFetcher::GetValue("quest_refill_times",
                                  {this, [this](const RemoteConfigValue& value) {
                                       // Without a remote value the configured hours stay.
                                       // InitializationRoutine waits for the end of the fetch
                                       // before it tests the unlock level or starts the timer.
                                       if (!value.HasValue()) return;
                                       const auto hours = value.As<std::vector<int>>();
                                       if (IsUsableRefillList(hours)) {
                                           RefillHours = hours;
                                       } else {
                                           Log::Warning("quest_refill_times needs hours from 0 to 23; kept the list");
                                       }
                                   }});
    RemoteConfigFetcher::Override("quests_unlock_unit_level", this, _unitLvlToUnlock);
}

std::shared_ptr<AQuestDefinition> QuestsManager::FindDefinition(const std::string& name) const {
    const auto found = std::ranges::find_if(QuestDefinitions, [&](const auto& kind) { return kind->Name == name; });
    return found != QuestDefinitions.end() ? *found : nullptr;
}

// Without an advert service the board goes on: it only counts the videos that there are.
Routine QuestsManager::InitializationRoutine() {
    if (!IsAllowedInCurrentGameMode()) co_return;

    // Only the first run loads. Later runs find _storage filled and go on with the record in
    // memory.
    if (!_storage) {
        _storage.emplace("quests");
        LoadingUtility::Load(*_storage);
        co_await Until([] { return LoadingUtility::NumProcessesRunning() == 0; });
        co_await Until([] {
            const Ref<GameMode> mode = GameMode::Current();
            return mode && mode->Economy() && RemoteConfigFetcher::HasFetchEnded();
        });
        _record = _storage->Data();
        _isLoaded = true;
    }

    // A saved quest of a kind that is no longer known is dropped from the file for good.
    for (const auto& state : _record->Quests()) {
        // Clearing the kind only marks the state; LinkAll below does the removal and reports the
        // change. FinishInitialization relies on this when it reads each kind unchecked.
        if (state && state->Kind && !FindDefinition(*state->Kind)) state->Kind.reset();
    }
    _record->LinkAll();

    if (IsQuestsUnlocked()) {
        FinishInitialization();
    } else {
        _isWaitingForUnlock = true;
        TavrinGame::EventAggregator()->Register<EventNewUnitLevelDiscovered>(this,
                                                                             &QuestsManager::OnUnitLevelDiscovered);
    }
}

void QuestsManager::OnUnitLevelDiscovered(const EventNewUnitLevelDiscovered& event) {
    // The event also comes for other modes and for levels below the bound, so the handler stays
    // registered until the board really unlocks.
    if (event.GameMode != GameMode::Main() || !IsAllowedInCurrentGameMode() || !IsQuestsUnlocked()) return;
    // Unregistered first, so that a further discovery cannot run FinishInitialization again and
    // put each quest on the board twice.
    TavrinGame::EventAggregator()->Unregister<EventNewUnitLevelDiscovered>(this, &QuestsManager::OnUnitLevelDiscovered);
    _isWaitingForUnlock = false;
    FinishInitialization();
}

void QuestsManager::FinishInitialization() {
    // Copied: a quest that cannot stay is cancelled, which takes its state out of the record.
    const auto states = _record->Quests();
    for (const auto& state : states) {
        const auto quest = std::make_shared<Quest>(FindDefinition(*state->Kind), state);
        if (quest->Initialize()) {
            _activeQuests.push_back(quest);
        } else {
            // The cancel handler is registered only further down, so a refused state is taken out
            // of the record directly.
            _record->Remove(state);
        }
    }

    // The saved quests are already in place here, so a refill counts them and skips their kinds.
    // The handler must be added before RestartController, or a state reported by the restart would
    // be missed.
    _refillTimer->SignalOnTimerStateChange.Add(this, &QuestsManager::OnRefillTimerState);
    const auto events = TavrinGame::EventAggregator();
    events->Register<EventQuestClaimed>(this, &QuestsManager::OnQuestClaimed);
    events->Register<EventQuestCanceled>(this, &QuestsManager::OnQuestCanceled);
    _refillTimer->RestartController();

    _isReady = true;
    SignalOnQuestboardChanged.Dispatch();
}

void QuestsManager::OnRefillTimerState(TimerState state) {
    switch (state) {
        // A running timer needs neither quests nor a new start. Any state other than running or
        // expired counts as the very first fill.
        case TimerState::Running: return;
        case TimerState::Expired: Refill(); break;
        default: GiveFirstTimeQuests(); break;
    }
    RestartRefillTimer();
}

void QuestsManager::GiveFirstTimeQuests() {
    if (FirstTimeQuests.empty()) return Refill();
    // These skip the validity and viability tests of Refill; only a failed Initialize keeps one
    // off the board.
    for (const auto& kind : FirstTimeQuests) StartQuest(kind);
    for (const auto& quest : _activeQuests) quest->MarkSeen();
    SignalOnQuestboardChanged.Dispatch();
}

void QuestsManager::Refill() {
    std::vector<std::shared_ptr<AQuestDefinition>> candidates;
    for (const auto& kind : QuestDefinitions) {
        if (kind->IsValid() && kind->IsViable()) candidates.push_back(kind);
    }
    for (const auto& quest : _activeQuests) {
        // A kind already on the board is no candidate, so a refill never gives a second quest of
        // it.
        const auto found = std::ranges::find(candidates, quest->Definition());
        if (found != candidates.end()) candidates.erase(found);
    }
    while (std::ssize(_activeQuests) < _maxActiveQuestCount && !candidates.empty()) {
        const int index = Random::Shared().Range(0, static_cast<int>(candidates.size()));
        const auto kind = candidates[index];
        // Taken out before the attempt, whatever its result: a kind that fails to start is not
        // drawn again, and the loop is sure to end. With three of five places filled and four
        // candidates, one failure still leaves enough to fill both free places.
        candidates.erase(candidates.begin() + index);
        StartQuest(kind);
    }
    SignalOnQuestboardChanged.Dispatch();
}

bool QuestsManager::StartQuest(const std::shared_ptr<AQuestDefinition>& definition) {
    const auto quest = Quest::Create(definition);
    // Initialized before it is stored, so a quest that fails leaves no trace in the list or the
    // record.
    if (!quest->Initialize()) return false;
    _activeQuests.push_back(quest);
    _record->Add(quest->State());
    return true;
}

void QuestsManager::RestartRefillTimer() {
    const auto wait = TimeUntilNextRefill(RefillHours, Time::LocalNow().TimeOfDay());
    // No hours means no wait, and the timer is then not started.
    if (wait) _refillTimer->StartTimer(wait->TotalSeconds());
}

void QuestsManager::OnQuestClaimed(const EventQuestClaimed& event) {
    RemoveQuest(event.Quest);
}

void QuestsManager::OnQuestCanceled(const EventQuestCanceled& event) {
    RemoveQuest(event.Quest);
}

void QuestsManager::RemoveQuest(const std::shared_ptr<Quest>& quest) {
    // A quest that is not on this board is ignored. The freed place stays empty until the next
    // refill.
    const auto found = std::ranges::find(_activeQuests, quest);
    if (found == _activeQuests.end()) return;
    _activeQuests.erase(found);
    _record->Remove(quest->State());
    SignalOnQuestboardChanged.Dispatch();
}

void QuestsManager::ResetQuestStatesAfterPrestigeRestart() {
    if (!_isReady) return;
    // Copied because a cancel event leads to RemoveQuest, which erases from _activeQuests during
    // the loop.
    const auto quests = _activeQuests;
    for (const auto& quest : std::views::reverse(quests)) {
        if (!quest->Definition()->IsPrestigeRelated()) quest->Cancel(QuestCancelSourceType::Prestige);
    }
    _refillTimer->ExpireTimer();
}

void QuestsManager::ResetState() {
    if (_record) _record->UnlinkAll();
    if (const auto events = TavrinGame::EventAggregator()) {
        // Handlers go before the quests are terminated, so nothing that Terminate reports can take
        // states out of the record. Those states are what the next FinishInitialization rebuilds
        // the board from.
        events->Unregister<EventQuestClaimed>(this, &QuestsManager::OnQuestClaimed);
        events->Unregister<EventQuestCanceled>(this, &QuestsManager::OnQuestCanceled);
        events->Unregister<EventNewUnitLevelDiscovered>(this, &QuestsManager::OnUnitLevelDiscovered);
    }
    _isWaitingForUnlock = false;
    _refillTimer->SignalOnTimerStateChange.Remove(this, &QuestsManager::OnRefillTimerState);
    for (const auto& quest : _activeQuests) quest->Terminate();
    _activeQuests.clear();
    _isReady = false;
}

}  // namespace game
