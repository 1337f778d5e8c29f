/*
 * Declares the manager that hears gameplay events and shapes them into named analytics events with
 * parameter lists. Start launches a routine, and a flag tells outside code when that start-up is
 * over. The handlers take an event struct or a few plain values, and the Param helpers keep shared
 * parameter keys and encodings in one place. The game mode, its tutorial and its economy are held
 * separately, with one method to link them and one to undo it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/model/analytics/analytics_values.h"
#include "game/model/events/game_events.h"
#include "game/prelude.h"
#include "services/analytics/analytics.h"

namespace game {

// Declared by name only: the handlers take these events by const reference and the economy is held
// through a shared_ptr, neither of which needs the full type here.
class Economy;
class GameMode;
struct EventOfflineEarningsClaimed;
struct EventLuckyWheelSpin;
struct EventQuestClaimed;
struct EventQuestCanceled;
class Quest;

// Turns the game's events into analytics. Features never log themselves: they raise their events, and this listens.
class TavrinAnalyticsManager : public BaseAnalyticsManager {
public:
    static constexpr const char* EventVideoAdWatchName = "video_ad_watched";
    static constexpr const char* EventVideoAdCancelName = "video_ad_cancel";
    static constexpr const char* EventNotificationClicked = "notification_clicked";
    // The text sent differs from the constant's name, so a search for one does not find the other.
    static constexpr const char* EventNewUnitLevelDiscoveredName = "newMaxMerge";
    static constexpr const char* EventQuestResultName = "questResult";
    static constexpr const char* EventPrestigeUpName = "prestigeUp";
    static constexpr const char* EventTownUpdateName = "townUpdate";
    static constexpr const char* EventUserAction = "userAction";
    // Our own names for the player's new level and its parameter.
    static constexpr const char* EventLevelUpName = "playerLevelUp";
    static constexpr const char* ParamLevelName = "level";

    static Ref<TavrinAnalyticsManager> Instance();

    // Whether the start-up has ended and the events are listened to.
    bool IsListening() const { return _listening; }
    void UpdateScreenView();

    // For the notifications: the tracking id of the one that brought the game back.
    void LogNotificationClicked(const std::string& trackingId);

protected:
    // An empty optional means there is no figure to give, which is different from an engagement of
    // zero seconds.
    std::optional<std::int64_t> EngagedSeconds() const override;
    Ref<EventAggregator> Events() const override;

private:
    // Start only launches the routine. Code that runs before the routine has ended must expect
    // IsListening() to be false.
    void Start() override { StartRoutine(StartListening()); }
    void Update() override;
    void OnDestroy() override;

    Routine StartListening();
    void LinkToGameMode();
    void UnlinkGameMode();

    // The shared parts of a parameter list.
    std::optional<AnalyticsParameter> ParamUserLevel() const;
    // Optional so that a caller can tell a missing level from a level of zero.
    std::optional<AnalyticsParameter> ParamCurrentUnitLevel() const;
    static AnalyticsParameter ParamActName(std::string name) { return Param("actName", std::move(name)); }
    AnalyticsParameter ParamPrefixedActName(const std::string& name) const;
    // Flags travel as the integers 1 and 0, so a watched advert gives adWatched = 1.
    static AnalyticsParameter ParamAdWatched(bool watched) { return Param("adWatched", watched ? 1 : 0); }
    // The sense is opposite to ParamAdWatched: pass true when the player backed out, which gives
    // actCancel = 1. A handler holding a "finished" flag has to negate it first.
    static AnalyticsParameter ParamCancel(bool cancel) { return Param("actCancel", cancel ? 1 : 0); }
    static AnalyticsParameter ParamRewardList(const AnalyticsRewards& rewards);
    static AnalyticsParameter ParamSingleReward(double amount);
    static AnalyticsParameter ParamContext(std::string text) { return Param("actContext", std::move(text)); }
    // Static, so the answer cannot come from _linkedMode or any other field of this object.
    static bool IsMainMode();
    void LogUserAction(AnalyticsParameters parameters);

    void OnRewardedVideoResult(const std::string& placement, bool finished);
    void OnInterstitialShown(const EventInterstitialShown& event);
    // The new total comes before the change. Both are doubles, so swapping them still compiles and
    // goes unnoticed.
    void OnDiamondsChanged(double amount, double change, Vec3 position);
    void OnTownToolsChanged(double amount, double change, Vec3 position);
    void OnNewUnitLevelDiscovered(const EventNewUnitLevelDiscovered& event);
    void OnQuestClaimed(const EventQuestClaimed& event);
    void OnQuestCanceled(const EventQuestCanceled& event);
    // Static: the text is built from the quest passed in, without any state of the manager.
    static std::string QuestRewardJson(const Quest& quest);
    void OnPrestigeRankChanged(const EventOnPrestigeRankChanged& event);
    void OnTownUpdate(const EventTownUpdate& event);
    void OnTutorialStepStarted(int step);
    void OnPlayerLevelChanged(int level);

    void OnLuckyWheelSpin(const EventLuckyWheelSpin& event);
    void OnFreeUnitForVideo(const EventFreeUnitForVideo& event);
    void OnFreeGemsClaimResult(const EventFreeGemsClaimResult& event);
    void OnTownToolsObtained(const EventTownToolsObtained& event);
    void OnSpeedUpActivated(const EventSpeedUpActivated& event);
    void OnAutoMergeActivated(const EventAutoMergeActivated& event);
    void OnTownKeysObtained(const EventTownKeysObtained& event);
    void OnMysterySubBoxOpened(const EventMysterySubBoxOpened& event);
    void OnFinalMysteryBoxOpened(const EventFinalMysteryBoxOpened& event);
    std::optional<AnalyticsParameter> ParamBoxAdverts() const;
    void OnFreeUpgradeResult(const EventFreeUpgradeResult& event);
    void OnBalloonResult(const EventBalloonResult& event);
    void OnShopUpgradePurchased(const EventShopUpgradePurchased& event);
    void OnWorkshopUpgradePurchased(const EventWorkshopUpgradePurchased& event);
    void OnRateAppResult(const EventRateAppResult& event);
    void OnOfflineEarningsClaimed(const EventOfflineEarningsClaimed& event);
    void OnSpecialOfferResult(const EventSpecialOfferResult& event);
    void OnLiveOpsFinished(const EventLiveOpsFinished& event);
    void OnTimePotionBought(const EventTimePotionBought& event);
    void OnCrossPromoResult(const EventCrossPromoResult& event);
    void OnPrestigeDialogResult(const EventPrestigeDialogResult& event);
    void OnUnitBoughtForDiamonds(const EventUnitBoughtForDiamonds& event);

    // False from construction, so the manager counts as not listening until start-up says
    // otherwise.
    bool _listening = false;
    Ref<GameMode> _linkedMode;
    Ref<Tracked> _linkedTutorial;
    // A shared_ptr, so the economy stays alive for as long as it is held here, even if its other
    // owners let go.
    std::shared_ptr<Economy> _linkedEconomy;
};

}  // namespace game
