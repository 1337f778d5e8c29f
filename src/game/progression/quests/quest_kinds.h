#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "game/board/track/track_events.h"
#include "game/model/economy/upgrade_types.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/quests/quest_definition.h"
#include "game/progression/quests/quest_events.h"

namespace game {

class SlotController;
struct EventLuckyWheelSpinFinished;

// Counts every unit bought in the shop or by the buy button.
class QuestBuyAnyUnitDefinition : public AQuestDefinition {
public:
    bool IsViable() const override { return true; }
    bool HasRedirect() const override { return true; }
    void Redirect() override;

protected:
    void InitializeInternal() override;
    void TerminateInternal() override;
    virtual void OnUnitPurchased(int level);
};

// Counts units of one level bought; given once the run has reached UnlockAtUnitLevel.
class QuestBuySpecificUnitDefinition : public QuestBuyAnyUnitDefinition {
public:
    void Describe(Fields& f) override;
    bool IsViable() const override;

    int UnitLevel = 1;
    int UnlockAtUnitLevel = 10;

protected:
    void OnUnitPurchased(int level) override;
};

// Counts the completion of quests of other kinds.
class QuestCompleteQuests : public AEventBasedQuestDefinition<EventQuestCompleted> {
public:
    bool IsViable() const override { return true; }
    bool HasRedirect() const override { return false; }

protected:
    void OnEventTriggered(const EventQuestCompleted& event) override;
};

// Counts every change of the board after which every cell is taken.
class QuestFillMergeSlotsDefinition : public AQuestDefinition {
public:
    bool IsViable() const override;
    bool HasRedirect() const override { return false; }

protected:
    void InitializeInternal() override;
    void TerminateInternal() override;

private:
    void OnContentChanged(SlotController& slot);
};

// Counts every change of the track's earnings after which every track place is taken.
class QuestFillTrackDefinition : public AQuestDefinition {
public:
    bool IsViable() const override { return IsValid(); }
    bool IsValid() const override;
    bool HasRedirect() const override { return false; }

protected:
    void InitializeInternal() override;
    void TerminateInternal() override;

private:
    void OnEarningsChanged();
};

// Counts merges, while there is a unit level left to reach.
class QuestMergeUnitsDefinition : public AQuestDefinition {
public:
    bool IsViable() const override;
    bool HasRedirect() const override { return false; }

protected:
    void InitializeInternal() override;
    void TerminateInternal() override;
};

// Counts offline earnings claimed with a video.
class QuestMultiplyOfflineEarningsDefinition : public AEventBasedQuestDefinition<EventOfflineEarningsClaimed> {
public:
    bool IsViable() const override { return true; }
    bool HasRedirect() const override { return false; }

protected:
    void OnEventTriggered(const EventOfflineEarningsClaimed& event) override;
};

// Counts nitro activations; given only while the speed-up is below nitro.
class QuestNitroDefinition : public AEventBasedQuestDefinition<EventNitroActivated> {
public:
    bool IsViable() const override;
    bool HasRedirect() const override { return true; }
    void Redirect() override;
};

// Counts upgrades bought in the shop; leads to the shop's upgrades.
class AQuestPurchaseUpgrades : public AEventBasedQuestDefinition<EventShopUpgradePurchased> {
public:
    void Describe(Fields& f) override;
    bool HasRedirect() const override { return true; }
    void Redirect() override;

    // Seconds of the best unit's earnings within which the next level must come within reach.
    double MaxExpectedTimeUntilAffordable = 300;

protected:
    bool IsExpectedToBeAffordableSoon(UpgradeType type) const;
};

class QuestPurchaseSpecificUpgradeDefinition : public AQuestPurchaseUpgrades {
public:
    void Describe(Fields& f) override;
    bool IsViable() const override { return IsExpectedToBeAffordableSoon(UpgradeType); }

    game::UpgradeType UpgradeType = game::UpgradeType::Track;

protected:
    void OnEventTriggered(const EventShopUpgradePurchased& event) override;
};

// Given when as many upgrade types as it asks for will soon be affordable.
class QuestPurchaseUpgrades : public AQuestPurchaseUpgrades {
public:
    bool IsViable() const override;
};

// Counts player levels; given when the next one is a few dozen merges away.
class QuestReachNextXPLevelDefinition : public AEventBasedQuestDefinition<EventProfileLvlIncreased> {
public:
    void Describe(Fields& f) override;
    bool IsViable() const override;
    bool HasRedirect() const override { return false; }

    int ApproxMaxMergeCountNeeded = 25;
};

// Counts prestiges; given once one is possible and the run has gone far enough.
class QuestResetGameProgress : public AEventBasedQuestDefinition<EventOnPrestigeProgressResetOccurred> {
public:
    void Describe(Fields& f) override;
    bool IsViable() const override;
    bool HasRedirect() const override { return true; }
    void Redirect() override;
    bool IsPrestigeRelated() const override { return true; }

private:
    int _minimalViableCurrentDiscoveryLevel = 0;
};

// Kept so that saves which hold it still load: it is never given, and a saved one is cancelled.
class QuestShareNewUnitDefinition : public AQuestDefinition {
public:
    bool IsViable() const override { return false; }
    bool IsValid() const override { return false; }
    bool HasRedirect() const override { return false; }

protected:
    void InitializeInternal() override {}
    void TerminateInternal() override {}
};

// Counts finished spins of the lucky wheel; leads to the wheel.
class QuestSpinLuckyWheelDefinition : public AQuestDefinition {
public:
    bool IsViable() const override;
    bool HasRedirect() const override { return true; }
    void Redirect() override;

protected:
    void InitializeInternal() override;
    void TerminateInternal() override;

private:
    void OnSpinFinished(const EventLuckyWheelSpinFinished& event);
};

// Counts every whole second that the speed-up runs, also while the game is in the background.
class QuestUseTurboDefinition : public AQuestDefinition {
public:
    bool IsViable() const override { return true; }
    bool HasRedirect() const override { return true; }
    void Redirect() override;

    // Adds seconds of running speed-up and dispatches one increment for each whole one.
    void AddRunningSeconds(float seconds);
    // The speed-up's remaining seconds when the game went to the background, or 0 when it was not running.
    void NotePause(DateTime now, double remainingSeconds);
    // Counts what ran meanwhile: at most what was left when the game went away.
    void CountPause(DateTime now);

protected:
    void InitializeInternal() override;
    void TerminateInternal() override;

private:
    Routine Count();
    void OnFocus(bool focused);

    float _buffer = 0;
    std::optional<DateTime> _pauseTime;
    double _pauseRemainingSeconds = 0;
    RoutineHandle _counting;
};

// Counts every visit of one event's mode; given while that event runs and has long enough left.
class QuestVisitEventDefinition : public AQuestDefinition {
public:
    void Describe(Fields& f) override;
    bool IsViable() const override;
    bool HasRedirect() const override { return IsEventRunning(); }
    void Redirect() override;

    std::shared_ptr<GameModeDefinition> Event;
    double MinEventSecondsRemaining = 1200;

protected:
    void InitializeInternal() override;
    void TerminateInternal() override;

private:
    bool IsEventRunning() const;
    void OnModeChanging(const std::shared_ptr<GameModeDefinition>& target);
};

// Counts every rewarded video watched to its end, wherever it was offered.
class QuestWatchVideosDefinition : public AQuestDefinition {
public:
    bool IsViable() const override { return true; }
    bool HasRedirect() const override { return false; }
    bool HasWatchAdButton() const override { return true; }

protected:
    void InitializeInternal() override;
    void TerminateInternal() override;

private:
    void OnVideoResult(const std::string& location, bool finished);
};

}  // namespace game
