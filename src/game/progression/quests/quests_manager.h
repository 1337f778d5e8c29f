#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/core/timers/timer_controller.h"
#include "game/model/modes/game_mode_behaviour.h"
#include "game/model/records/save_file.h"
#include "game/model/records/save_record.h"
#include "game/progression/quests/quest.h"

namespace game {

class AQuestDefinition;
struct EventNewUnitLevelDiscovered;

// The saved quest board: the states of the active quests, in the order in which they were given.
class QuestboardSO : public ASaveRecord {
public:
    void Describe(Fields& f) override;
    void WriteDefaults() override;

    const std::vector<std::shared_ptr<QuestStateSO>>& Quests() const { return _quests; }
    void Add(const std::shared_ptr<QuestStateSO>& state);
    void Remove(const std::shared_ptr<QuestStateSO>& state);
    // Listens to the states' save requests; drops those that are empty or whose kind no longer exists.
    void LinkAll();
    void UnlinkAll();

private:
    std::vector<std::shared_ptr<QuestStateSO>> _quests;
};

// The next refill: the first listed hour after the present one, else the first of the next day. Hours are those of the
// player's day; the answer is a span, so that the timer counts it on the game's own clock. Empty for an empty list.
std::optional<TimeSpan> TimeUntilNextRefill(const std::vector<int>& hours, TimeSpan timeOfDay);

// The board of up to five quests of the main mode, refilled at set hours of the day.
class QuestsManager : public AGameModeBehaviour {
public:
    static constexpr const char* RefillTimerID = "questsRefill";

    void Describe(Fields& f) override;
    void Check() const override;

    // The kinds that the board is refilled from, and those given on the very first fill.
    std::vector<std::shared_ptr<AQuestDefinition>> QuestDefinitions;
    std::vector<std::shared_ptr<AQuestDefinition>> FirstTimeQuests;
    std::vector<int> RefillHours{0, 6, 12, 18};

    // The current mode is the main one: the only mode that has a board.
    static bool IsAllowedInCurrentGameMode();
    bool IsQuestsUnlocked() const;

    int UnitLvlToUnlock() const { return _unitLvlToUnlock; }
    int MaxActiveQuestCount() const { return _maxActiveQuestCount; }
    bool IsLoaded() const { return _isLoaded; }
    bool IsReady() const { return _isReady; }
    const std::vector<std::shared_ptr<Quest>>& ActiveQuests() const { return _activeQuests; }
    // Quests were added or removed, or the board became ready.
    Signal<> SignalOnQuestboardChanged;

    // The prestige quests stay; the rest are cancelled and the board fills up again.
    void ResetQuestStatesAfterPrestigeRestart();

private:
    void Awake() override;
    void Start() override;
    Routine InitializationRoutine() override;
    void ResetState() override;

    void OnUnitLevelDiscovered(const EventNewUnitLevelDiscovered& event);
    void FinishInitialization();
    void OnRefillTimerState(TimerState state);
    void GiveFirstTimeQuests();
    void Refill();
    bool StartQuest(const std::shared_ptr<AQuestDefinition>& definition);
    void RestartRefillTimer();
    void OnQuestClaimed(const EventQuestClaimed& event);
    void OnQuestCanceled(const EventQuestCanceled& event);
    void RemoveQuest(const std::shared_ptr<Quest>& quest);
    std::shared_ptr<AQuestDefinition> FindDefinition(const std::string& name) const;

    int _maxActiveQuestCount = 5;
    int _unitLvlToUnlock = 6;

    // Loaded once and kept across mode changes.
    std::optional<SaveFile<QuestboardSO>> _storage;
    std::shared_ptr<QuestboardSO> _record;
    bool _isLoaded = false;
    bool _isReady = false;
    bool _isWaitingForUnlock = false;
    std::vector<std::shared_ptr<Quest>> _activeQuests;
    Ref<TimerController> _refillTimer;
};

}  // namespace game
