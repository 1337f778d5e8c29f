/*
 * Listens to the game and turns what happens into analytics events and user properties.
 * StartListening waits for a mode and the advert service, registers the handlers, then links to
 * the current mode; Update renews that link when the mode or its tutorial changes, and reports the
 * screen. Handlers gather parameters through the shared Param helpers and send them with LogEvent,
 * or LogUserAction for the player's actions. Parameters that cannot be known are passed as empty
 * optionals. Many handlers act in the main mode only, while others report from whichever mode is
 * current.
 */
#include "game/model/analytics/tavrin_analytics_manager.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_detail.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/track/track_events.h"
#include "game/hud/tutorial/mechanic_tutorial_controller.h"
#include "game/hud/windows/window_controller_extended.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/economy/economy_state_so.h"
#include "game/model/engagement/engagement_time_tracker.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_definition.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/screen_ids.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/lucky_wheel/lucky_wheel.h"
#include "game/progression/quests/quest.h"
#include "game/progression/quests/quest_definition.h"
#include "game/progression/towns/town_manager.h"
#include "game/windows/lucky_wheel/lucky_wheel_rewards.h"
#include "game/world/skins/game_mode_skin.h"
#include "services/adverts/ads.h"
#include "services/notifications/notifications.h"

namespace game {

REGISTER_TYPE(TavrinAnalyticsManager);

Ref<TavrinAnalyticsManager> TavrinAnalyticsManager::Instance() {
    return AGame::Service<BaseAnalyticsManager>().As<TavrinAnalyticsManager>();
}

std::optional<std::int64_t> TavrinAnalyticsManager::EngagedSeconds() const {
    // The same clock that the quest and prestige handlers subtract their saved times from.
    return Engagement::Time();
}

Ref<EventAggregator> TavrinAnalyticsManager::Events() const {
    return TavrinGame::EventAggregator();
}

bool TavrinAnalyticsManager::IsMainMode() {
    const Ref<GameMode> mode = GameMode::Current();
    // False while there is no mode or it has no definition, so handlers that pass this check may
    // use GameMode::Current() without testing it again.
    return mode && mode->Definition() && mode->Definition()->GameModePrefix() == GameModeSaveData::MainPrefix;
}

// ---- Start-up

Routine TavrinAnalyticsManager::StartListening() {
    // Nothing below is hooked up until a current mode and an advert service both exist, which is
    // why ads is used unchecked.
    co_await Until([] { return static_cast<bool>(GameMode::Current()); });
    co_await Until([] { return static_cast<bool>(AGame::Service<IAds>()); });

    const Ref<IAds> ads = AGame::Service<IAds>();
    RegisterSignalListener(ads->OnRewardedVideoResultSignal, this, &TavrinAnalyticsManager::OnRewardedVideoResult,
                           ads.As<Tracked>());
    RegisterEventHandler<EventInterstitialShown>(this, &TavrinAnalyticsManager::OnInterstitialShown);
    // Notifications are optional: without a manager the rest of the listening goes on as usual.
    if (const Ref<NotificationsManager> notifications = NotificationsManager::Instance()) {
        notifications->RegisterOnClickedNotificationWhenReady(
            {this,
             [this](const Ref<ALocalNotificationPreset>& preset) { LogNotificationClicked(preset->TrackingID); }});
        // The clean-up holds its own reference and tests it, because the manager may be gone by
        // the time it runs.
        AddCleanUp([notifications] {
            if (notifications) notifications->UnRegisterOnClickedNotificationWhenReady();
        });
    }
    // The wallet is optional as well; without one, neither inventory property is updated.
    if (const Ref<Currency> wallet = Currency::Instance()) {
        RegisterSignalListener(wallet->SignalOnDiamondsChange, this, &TavrinAnalyticsManager::OnDiamondsChanged,
                               wallet.As<Tracked>());
        RegisterSignalListener(wallet->SignalOnTownToolsChange, this, &TavrinAnalyticsManager::OnTownToolsChanged,
                               wallet.As<Tracked>());
    }
    // These five handlers send events with names of their own.
    RegisterEventHandler<EventNewUnitLevelDiscovered>(this, &TavrinAnalyticsManager::OnNewUnitLevelDiscovered);
    RegisterEventHandler<EventQuestClaimed>(this, &TavrinAnalyticsManager::OnQuestClaimed);
    RegisterEventHandler<EventQuestCanceled>(this, &TavrinAnalyticsManager::OnQuestCanceled);
    RegisterEventHandler<EventOnPrestigeRankChanged>(this, &TavrinAnalyticsManager::OnPrestigeRankChanged);
    RegisterEventHandler<EventTownUpdate>(this, &TavrinAnalyticsManager::OnTownUpdate);

    // The handlers from here to the end of the list report through LogUserAction, under one event
    // name, and are told apart by their act name.
    RegisterEventHandler<EventLuckyWheelSpin>(this, &TavrinAnalyticsManager::OnLuckyWheelSpin);
    RegisterEventHandler<EventFreeUnitForVideo>(this, &TavrinAnalyticsManager::OnFreeUnitForVideo);
    RegisterEventHandler<EventFreeGemsClaimResult>(this, &TavrinAnalyticsManager::OnFreeGemsClaimResult);
    RegisterEventHandler<EventTownToolsObtained>(this, &TavrinAnalyticsManager::OnTownToolsObtained);
    RegisterEventHandler<EventMysterySubBoxOpened>(this, &TavrinAnalyticsManager::OnMysterySubBoxOpened);
    RegisterEventHandler<EventFinalMysteryBoxOpened>(this, &TavrinAnalyticsManager::OnFinalMysteryBoxOpened);
    RegisterEventHandler<EventSpeedUpActivated>(this, &TavrinAnalyticsManager::OnSpeedUpActivated);
    RegisterEventHandler<EventAutoMergeActivated>(this, &TavrinAnalyticsManager::OnAutoMergeActivated);
    RegisterEventHandler<EventTownKeysObtained>(this, &TavrinAnalyticsManager::OnTownKeysObtained);
    RegisterEventHandler<EventFreeUpgradeResult>(this, &TavrinAnalyticsManager::OnFreeUpgradeResult);
    RegisterEventHandler<EventBalloonResult>(this, &TavrinAnalyticsManager::OnBalloonResult);
    RegisterEventHandler<EventShopUpgradePurchased>(this, &TavrinAnalyticsManager::OnShopUpgradePurchased);
    RegisterEventHandler<EventWorkshopUpgradePurchased>(this, &TavrinAnalyticsManager::OnWorkshopUpgradePurchased);
    RegisterEventHandler<EventRateAppResult>(this, &TavrinAnalyticsManager::OnRateAppResult);
    RegisterEventHandler<EventOfflineEarningsClaimed>(this, &TavrinAnalyticsManager::OnOfflineEarningsClaimed);
    RegisterEventHandler<EventSpecialOfferResult>(this, &TavrinAnalyticsManager::OnSpecialOfferResult);
    RegisterEventHandler<EventLiveOpsFinished>(this, &TavrinAnalyticsManager::OnLiveOpsFinished);
    RegisterEventHandler<EventTimePotionBought>(this, &TavrinAnalyticsManager::OnTimePotionBought);
    RegisterEventHandler<EventCrossPromoResult>(this, &TavrinAnalyticsManager::OnCrossPromoResult);
    RegisterEventHandler<EventPrestigeDialogResult>(this, &TavrinAnalyticsManager::OnPrestigeDialogResult);
    RegisterEventHandler<EventUnitBoughtForDiamonds>(this, &TavrinAnalyticsManager::OnUnitBoughtForDiamonds);

    // This signal belongs to the GameMode class and not to one mode, so it is added once and lasts
    // through mode changes. The clean-up removes it and also drops the link to whichever mode is
    // current then.
    GameMode::OnGameModeChanged.Add(this, &TavrinAnalyticsManager::LinkToGameMode);
    AddCleanUp([this] {
        GameMode::OnGameModeChanged.Remove(this, &TavrinAnalyticsManager::LinkToGameMode);
        UnlinkGameMode();
    });
    // Raised only after everything is registered, since Update links modes as soon as it sees the
    // flag.
    _listening = true;
    // The mode that the first wait found has already become current, so no change signal can be
    // counted on for it.
    LinkToGameMode();
}

void TavrinAnalyticsManager::OnDestroy() {
    BaseAnalyticsManager::OnDestroy();
    // With the flag down, Update no longer links to a mode.
    _listening = false;
}

// The screen is compared every frame: a window coming or going has no signal of its own. A tutorial may begin after
// its mode has been linked.
void TavrinAnalyticsManager::Update() {
    const Ref<GameMode> mode = GameMode::Current();
    // Also catches a mode that was not yet initialized when its change signal came: LinkToGameMode
    // left _linkedMode empty, so the two differ until the link succeeds.
    if (_listening && mode && mode->IsInitialized() &&
        (mode != _linkedMode || mode->TutorialInstance().As<Tracked>() != _linkedTutorial)) {
        // LinkToGameMode returns early for a mode that is already linked, so a new tutorial in the
        // same mode would be passed over without this. The old tutorial and economy are still
        // remembered, and UnlinkGameMode takes the handlers off them.
        _linkedMode.Reset();
        LinkToGameMode();
    }
    UpdateScreenView();
}

// A mode is linked while it is current: its tutorial's steps, and the main mode's player levels.
void TavrinAnalyticsManager::LinkToGameMode() {
    const Ref<GameMode> mode = GameMode::Current();
    // Linking the same mode twice would add the handlers a second time and double their events.
    if (mode == _linkedMode && mode) {
        UpdateScreenView();
        return;
    }
    // Comes before the check below, so that the old mode's handlers go even when the new mode is
    // not ready. Update then tries again on later frames.
    UnlinkGameMode();
    if (!mode || !mode->IsInitialized()) return;
    _linkedMode = mode;
    // The tutorial is hooked up in any mode; OnTutorialStepStarted itself drops the steps of modes
    // other than the main one.
    if (const Ref<AMechanicTutorialController> tutorial = mode->TutorialInstance()) {
        tutorial->SignalTutorialStepStarted.Add(this, &TavrinAnalyticsManager::OnTutorialStepStarted);
        _linkedTutorial = tutorial.As<Tracked>();
    }
    if (IsMainMode()) {
        // Kept so that UnlinkGameMode removes the handler from this same economy, even if another
        // mode is current by then.
        _linkedEconomy = mode->Economy();
        _linkedEconomy->SignalOnPlayerLevelChanged.Add(this, &TavrinAnalyticsManager::OnPlayerLevelChanged);
    }
    UpdateScreenView();
}

void TavrinAnalyticsManager::UnlinkGameMode() {
    // The cast gives an empty reference when no tutorial was linked, and then there is nothing to
    // remove.
    if (const Ref<AMechanicTutorialController> tutorial = _linkedTutorial.As<AMechanicTutorialController>()) {
        tutorial->SignalTutorialStepStarted.Remove(this, &TavrinAnalyticsManager::OnTutorialStepStarted);
    }
    if (_linkedEconomy) {
        _linkedEconomy->SignalOnPlayerLevelChanged.Remove(this, &TavrinAnalyticsManager::OnPlayerLevelChanged);
    }
    // Clearing all three makes a repeated call harmless, as when the clean-up runs with nothing
    // linked.
    _linkedTutorial.Reset();
    _linkedEconomy.reset();
    _linkedMode.Reset();
}

// ---- The screen

void TavrinAnalyticsManager::UpdateScreenView() {
    const Ref<WindowManager> windows = TavrinGame::WindowMgr();
    const Ref<GameMode> mode = GameMode::Current();
    // Early in a run or between modes these can be absent; the screen reported last then stays in
    // force.
    if (!windows || !mode || !mode->Definition() || !mode->GameModeSkin()) return;

    // Stands when no window has the focus, or when the focused one does not ask to be reported.
    std::string name = "Default";
    if (const WindowManager::Window& focused = windows->WindowDetailInFocus(); focused && focused->Definition()) {
        const auto controller = focused->WindowController().As<WindowControllerExtended>();
        // Windows opt in with SendScreenViewEvent; those not derived from WindowControllerExtended
        // fail the cast and cannot.
        if (controller && controller->SendScreenViewEvent) name = focused->Definition()->ID;
    }
    const Ref<ScreenManager> screens = TavrinGame::ScreenMgr();
    std::string screenClass = screens ? std::string(screens->CurrentScreenID()) : std::string();
    const auto lower = [](std::string text) {
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // detour through unsigned char.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // The main screen is shared by the modes, so the prefix from the current mode's skin replaces
    // its ID and tells them apart. The comparison ignores case.
    if (lower(screenClass) == lower(ScreenIDs::MAIN_SCREEN)) screenClass = mode->GameModeSkin()->EventGameModePrefix;
    SetCurrentScreen(name, screenClass);
}

// ---- Shared parameters

std::optional<AnalyticsParameter> TavrinAnalyticsManager::ParamUserLevel() const {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode || !mode->Definition()) return std::nullopt;
    // Read from the mode's save and not from its live economy, so the level is available as soon
    // as the save is loaded. Until then the result is an empty optional.
    const Ref<GameModeSaveData> save = GameModeSaveData::GetSaveData(mode->Definition()->GameModePrefix());
    if (!save || !save->IsLoaded() || !save->Economy()) return std::nullopt;
    return Param("userLevel", static_cast<std::int32_t>(save->Economy()->PlayerLevel()));
}

std::optional<AnalyticsParameter> TavrinAnalyticsManager::ParamCurrentUnitLevel() const {
    // Other modes count units on their own scale, so actions there carry no unit level.
    if (!IsMainMode()) return std::nullopt;
    return Param("currentUnitLevel",
                 static_cast<std::int32_t>(GameMode::Current()->Economy()->CurrentLastUnitLevelDiscovered()));
}

AnalyticsParameter TavrinAnalyticsManager::ParamPrefixedActName(const std::string& name) const {
    // Tells where the action took place: on screen class "neon", "balloon" becomes "neon_balloon".
    // With no screen class yet it is "_balloon".
    return ParamActName(LastScreenClass().value_or("") + "_" + name);
}

AnalyticsParameter TavrinAnalyticsManager::ParamRewardList(const AnalyticsRewards& rewards) {
    // The list travels as one JSON text, for example {"gems":"5"}, with its numbers as strings.
    return Param("actReward", RewardListJson(rewards));
}

AnalyticsParameter TavrinAnalyticsManager::ParamSingleReward(double amount) {
    // Uses the same key as ParamRewardList but a bare number, such as "30" or "2.5"; an event
    // should carry one form or the other, not both.
    return Param("actReward", StringifyDoubleReward(amount));
}

void TavrinAnalyticsManager::LogUserAction(AnalyticsParameters parameters) {
    LogEvent(EventUserAction, parameters);
}

// ---- Events other than the player's actions

void TavrinAnalyticsManager::OnRewardedVideoResult(const std::string& placement, bool finished) {
    // Built the same way as a prefixed act name: the screen class, an underscore, then the
    // placement.
    const std::string context = LastScreenClass().value_or("") + "_" + placement;
    if (finished) {
        // Without loaded data the ad goes uncounted, but its event is still sent below.
        if (GlobalData::IsLoaded()) {
            const std::shared_ptr<AppDataSO> app = GlobalData::AppData();
            // Counted first, so that the user property includes the ad just watched: with 4
            // before, it sends "5".
            app->SetNumRewardedAdsWatched(app->NumRewardedAdsWatched() + 1);
            SetUserProperty("ads_watched_rew", std::to_string(app->NumRewardedAdsWatched()));
        }
        LogEvent(EventVideoAdWatchName, {Param("context", context), ParamTimeInGame()});
    } else {
        LogEvent(EventVideoAdCancelName, {Param("context", context), ParamTimeInGame()});
    }
}

void TavrinAnalyticsManager::OnInterstitialShown(const EventInterstitialShown&) {
    // Counting is the whole job here, so without loaded data there is nothing left to do.
    if (!GlobalData::IsLoaded()) return;
    const std::shared_ptr<AppDataSO> app = GlobalData::AppData();
    app->SetNumInterstitialAdsWatched(app->NumInterstitialAdsWatched() + 1);
    SetUserProperty("ads_watched_inter", std::to_string(app->NumInterstitialAdsWatched()));
}

void TavrinAnalyticsManager::OnDiamondsChanged(double amount, double, Vec3) {
    // Uses just the first of the signal's three values, rounded for reading: 12.04 is sent as
    // "12".
    SetUserProperty("inv_gems", StringifyDoubleReward(amount));
}

void TavrinAnalyticsManager::OnTownToolsChanged(double amount, double, Vec3) {
    SetUserProperty("inv_towntools", StringifyDoubleReward(amount));
}

void TavrinAnalyticsManager::LogNotificationClicked(const std::string& trackingId) {
    LogEvent(EventNotificationClicked, {Param("id", trackingId)});
}

void TavrinAnalyticsManager::OnTutorialStepStarted(int step) {
    if (IsMainMode()) LogEvent(TutorialStepEventName(step));
}

void TavrinAnalyticsManager::OnNewUnitLevelDiscovered(const EventNewUnitLevelDiscovered& event) {
    if (!IsMainMode()) return;
    const int lifetime = GameMode::Current()->Economy()->LifetimeLastUnitLevelDiscovered();
    // A level below the lifetime best leaves the property alone: with a best of 12, finding level
    // 9 again sends the event but not max_merge. Otherwise the value comes from the economy, not
    // from the event.
    if (event.UnitLevel >= lifetime) SetUserProperty("max_merge", std::to_string(lifetime));
    LogEvent(EventNewUnitLevelDiscoveredName,
             {Param("mergeNumber", static_cast<std::int32_t>(event.UnitLevel)), ParamTimeInGame(), ParamUserLevel()});
}

void TavrinAnalyticsManager::OnPlayerLevelChanged(int level) {
    // The rewards are read from the linked economy, so both it and the main mode are required.
    if (!IsMainMode() || !_linkedEconomy) return;
    // NumberMapJson keeps this order and writes plain numbers, as in
    // {"Coins":500.0,"Diamonds":3.0,"TownTools":0.0}.
    const AnalyticsRewards rewards{
        {"Coins", _linkedEconomy->GetRewardByLevel(level, LevelUpRewardType::Coins)},
        {"Diamonds", _linkedEconomy->GetRewardByLevel(level, LevelUpRewardType::Diamonds)},
        {"TownTools", _linkedEconomy->GetRewardByLevel(level, LevelUpRewardType::TownTools)},
    };
    LogEvent(EventLevelUpName, {Param(ParamLevelName, static_cast<std::int32_t>(level)), ParamCurrentUnitLevel(),
                                ParamTimeInGame(), Param("levelReward", NumberMapJson(rewards))});
}

// What the quest paid: minutes skipped as seconds, or the diamonds or tools that its state holds.
std::string TavrinAnalyticsManager::QuestRewardJson(const Quest& quest) {
    const CurrencyReward& reward = quest.Definition()->CompletionReward;
    const std::optional<CurrencyAmount>& stored = quest.State()->Reward;
    const auto paid = [&](CurrencyID id) {
        // A time-skip quest reports 0 for both currencies, even if its state holds a stored
        // reward.
        return !reward.IsTimeSkip && stored && stored->ID == id ? stored->Value : 0.0;
    };
    // The three keys are written whatever the quest paid: a skip of 30 minutes gives
    // {"timeSkip":1800.0,"gems":0.0,"tools":0.0}.
    return NumberMapJson({{AnalyticsRewardID::TimeSkipSeconds, reward.IsTimeSkip ? reward.SkipMinutes * 60.0 : 0.0},
                          {AnalyticsRewardID::Gems, paid(CurrencyID::Diamonds)},
                          {AnalyticsRewardID::TownTools, paid(CurrencyID::TownTools)}});
}

void TavrinAnalyticsManager::OnQuestClaimed(const EventQuestClaimed& event) {
    if (!IsMainMode() || !event.Quest) return;
    const QuestStateSO& state = *event.Quest->State();
    const std::optional<std::int64_t> now = Engagement::Time();
    std::optional<AnalyticsParameter> toResolve;
    // Resolving runs from receipt to completion, claiming from completion to now. A quest received
    // at 100, completed at 160 and claimed at 200 gives 60 and 40. If a time is unknown, the
    // parameter that needs it stays empty.
    if (state.ReceivedAt && state.CompletedAt)
        toResolve = Param("timeToResolve", *state.CompletedAt - *state.ReceivedAt);
    std::optional<AnalyticsParameter> toClaim;
    if (now && state.CompletedAt) toClaim = Param("timeToClaim", *now - *state.CompletedAt);
    LogEvent(EventQuestResultName,
             {toResolve, toClaim, Param("questDouble", event.IsDoubled ? 1 : 0),
              Param("questName", event.Quest->Definition()->Name), Param("resolvedFrom", event.Source),
              ParamTimeInGame(), ParamCurrentUnitLevel(), Param("questReward", QuestRewardJson(*event.Quest))});
}

// Only the player's own cancels are reported; a prestige or a kind that is gone cancels quests silently.
void TavrinAnalyticsManager::OnQuestCanceled(const EventQuestCanceled& event) {
    if (!IsMainMode() || !event.Quest || event.QuestCancelSource != QuestCancelSourceType::User) return;
    const QuestStateSO& state = *event.Quest->State();
    const std::optional<std::int64_t> now = Engagement::Time();
    std::optional<AnalyticsParameter> toResolve;
    // A canceled quest is measured up to the cancel: received at 100 and canceled at 150, it gives
    // 50.
    if (now && state.ReceivedAt) toResolve = Param("timeToResolve", *now - *state.ReceivedAt);
    // Shares its event name with a claimed quest; "questCancel" as the source marks the
    // difference, and no timeToClaim or questDouble is sent.
    LogEvent(EventQuestResultName,
             {toResolve, Param("questName", event.Quest->Definition()->Name), Param("resolvedFrom", "questCancel"),
              ParamTimeInGame(), ParamCurrentUnitLevel(), Param("questReward", QuestRewardJson(*event.Quest))});
}

void TavrinAnalyticsManager::OnPrestigeRankChanged(const EventOnPrestigeRankChanged& event) {
    if (!IsMainMode()) return;
    std::optional<AnalyticsParameter> timeToPrestige;
    // The rank and the time since the last unlock come from the saved data; the event itself goes
    // out without them if need be.
    if (GlobalData::IsLoaded()) {
        const std::shared_ptr<AppDataSO> app = GlobalData::AppData();
        SetUserProperty("prestige_rank", std::to_string(app->PrestigeRank()));
        const std::optional<std::int64_t> now = Engagement::Time();
        // Both times must be known; a player with no recorded unlock gets no timeToPrestige.
        if (now && app->LastPrestigeUnlockTime())
            timeToPrestige = Param("timeToPrestige", *now - *app->LastPrestigeUnlockTime());
    }
    std::optional<AnalyticsParameter> upgrades;
    // The town service may be absent, and then the upgrade count is left empty rather than sent as
    // 0.
    if (const Ref<TownManager> towns = AGame::Service<TownManager>()) {
        upgrades = Param("upgradesDone", static_cast<std::int32_t>(towns->GetNumTotalUpgradesDone()));
    }
    LogEvent(EventPrestigeUpName, {Param("prestigeReward", event.RewardToolsAmount), upgrades, timeToPrestige,
                                   ParamTimeInGame(), ParamUserLevel(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnTownUpdate(const EventTownUpdate& event) {
    // Sent from any mode; outside the main one the current unit level is empty.
    LogEvent(EventTownUpdateName, {Param("townNumber", static_cast<std::int32_t>(event.TownNumber)),
                                   Param("buildingNumber", static_cast<std::int32_t>(event.BuildingNumber)),
                                   Param("upgradeNumber", static_cast<std::int32_t>(event.UpgradeNumber)),
                                   Param("gemsGained", static_cast<std::int32_t>(event.GemsGained)), ParamUserLevel(),
                                   ParamTimeInGame(), ParamCurrentUnitLevel()});
}

// ---- The player's actions

void TavrinAnalyticsManager::OnLuckyWheelSpin(const EventLuckyWheelSpin& event) {
    const ALuckyGameRewardDefinition* reward = event.Reward ? event.Reward->Definition().get() : nullptr;
    // Reads one field if the reward is of the given kind, or else gives 0. A dynamic_cast of null
    // is null, so a spin without a reward reports 0 throughout. Callers must name Kind explicitly,
    // as it cannot be deduced from the argument.
    const auto amount = [&]<class Kind>(auto field) -> double {
        const auto* kind = dynamic_cast<const Kind*>(reward);
        return kind ? static_cast<double>(kind->*field) : 0.0;
    };
    // Computed once because it is sent twice, as gemsGained and inside the reward list. In that
    // list the potion's minutes become seconds: 30 is written as "1800".
    const double gems =
        amount.template operator()<LuckyRewardDefinitionDiamonds>(&LuckyRewardDefinitionDiamonds::Amount);
    LogUserAction(
        {ParamPrefixedActName("luckyWheel"), ParamAdWatched(event.AdWatched), Param("gemsGained", gems),
         Param("gemsSpent", event.GemsSpent),
         ParamRewardList({
             {AnalyticsRewardID::Gems, gems},
             {AnalyticsRewardID::TownTools,
              amount.template operator()<LuckyRewardDefinitionTownTools>(&LuckyRewardDefinitionTownTools::Amount)},
             {AnalyticsRewardID::EarningsX5Seconds, amount.template operator()<LuckyRewardDefinitionEarningsMultiplier>(
                                                        &LuckyRewardDefinitionEarningsMultiplier::Seconds)},
             {AnalyticsRewardID::GoldenBoxes,
              amount.template operator()<LuckyRewardDefinitionGoldenBox>(&LuckyRewardDefinitionGoldenBox::Count)},
             {AnalyticsRewardID::SpeedUpSeconds,
              amount.template operator()<LuckyRewardDefinitionSpeedUp>(&LuckyRewardDefinitionSpeedUp::Seconds)},
             {AnalyticsRewardID::TimeSkipSeconds, 60 * amount.template operator()<LuckyRewardDefinitionTimePotion>(
                                                           &LuckyRewardDefinitionTimePotion::Minutes)},
         }),
         ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnFreeUnitForVideo(const EventFreeUnitForVideo& event) {
    if (!IsMainMode()) return;
    // The key here is the literal "unitLevel", while AnalyticsRewardID::UnitLevel reads "unitLvl";
    // exchanging them would change what is reported.
    LogUserAction({ParamActName("freeUnit"), ParamAdWatched(true),
                   ParamRewardList({{"unitLevel", static_cast<double>(event.UnitLevel)}}), ParamTimeInGame(),
                   ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnFreeGemsClaimResult(const EventFreeGemsClaimResult& event) {
    std::optional<AnalyticsParameter> adWatched;
    // An event that does not say whether an ad was watched leaves the parameter empty, which
    // differs from reporting false.
    if (event.AdWatched) adWatched = ParamAdWatched(*event.AdWatched);
    std::optional<AnalyticsParameter> gems;
    // A canceled claim sends no gemsGained at all, not 0.
    if (!event.IsCancel) gems = Param("gemsGained", event.Gems);
    LogUserAction({ParamPrefixedActName("gemsFree"), adWatched, gems, ParamCancel(event.IsCancel), ParamTimeInGame(),
                   ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnTownToolsObtained(const EventTownToolsObtained& event) {
    // The act name has no screen prefix, so this action reads the same wherever it happens.
    LogUserAction({ParamActName("townTools"), ParamAdWatched(event.AdWatched), Param("gemsSpent", event.GemsSpent),
                   ParamSingleReward(event.ToolsReceivedAmount), ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnSpeedUpActivated(const EventSpeedUpActivated& event) {
    // Prefixed with the screen class; the reward is the number of seconds added, and the
    // multiplier goes separately as turboSpeed.
    LogUserAction({ParamPrefixedActName("turbo"), ParamAdWatched(event.AdWatched), Param("gemsSpent", event.GemsSpent),
                   ParamSingleReward(event.SecondsAdded),
                   Param("turboSpeed", static_cast<double>(event.SpeedMultiplier)), ParamTimeInGame(),
                   ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnAutoMergeActivated(const EventAutoMergeActivated& event) {
    if (!IsMainMode()) return;
    // As with the turbo, the reward is a number of seconds.
    LogUserAction({ParamActName("autoPlay"), ParamAdWatched(event.AdWatched), ParamSingleReward(event.SecondsAdded),
                   ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnTownKeysObtained(const EventTownKeysObtained& event) {
    // The reward is the number of keys; it is reported from any mode.
    LogUserAction({ParamActName("townKey"), ParamAdWatched(event.AdWatched), ParamSingleReward(event.NumKeysReceived),
                   ParamTimeInGame(), ParamCurrentUnitLevel()});
}

std::optional<AnalyticsParameter> TavrinAnalyticsManager::ParamBoxAdverts() const {
    // The count lives in the saved data, so before that is loaded the result is empty rather than
    // 0.
    if (!GlobalData::IsLoaded()) return std::nullopt;
    return Param("boxAD", static_cast<std::int32_t>(GlobalData::AppData()->TotalMysteryBoxAdsWatched()));
}

void TavrinAnalyticsManager::OnMysterySubBoxOpened(const EventMysterySubBoxOpened& event) {
    if (!IsMainMode()) return;
    // A sub-box holds one reward, so the entries of other types come out as 0. Time skips are
    // worked out apart, below.
    const auto paid = [&](RewardType type) { return event.Reward.RewardType == type ? event.Reward.Amount : 0.0; };
    // A time skip is reported by the least that the sub-box's first time-skip entry could give.
    double skip = 0;
    if (event.Reward.RewardType == RewardType::TimeSkip) {
        const auto& pairs = event.Definition.RewardProbabilityPairs;
        const auto first = std::ranges::find(pairs, RewardType::TimeSkip, &MysteryBoxRewardProbabilityPair::RewardType);
        // The entry counts in minutes: a least value of 15 is reported as 900 seconds. With no
        // such entry, skip stays 0.
        if (first != pairs.end()) skip = static_cast<double>(first->MinRewardValue) * 60;
    }
    LogUserAction({ParamActName("mysteryBox"), ParamAdWatched(true),
                   ParamRewardList({{AnalyticsRewardID::Gems, paid(RewardType::Diamonds)},
                                    {AnalyticsRewardID::TownTools, paid(RewardType::TownTools)},
                                    {AnalyticsRewardID::EarningsX5Seconds, paid(RewardType::EarningsMultiplier)},
                                    {AnalyticsRewardID::GoldenBoxes, paid(RewardType::Cars)},
                                    {AnalyticsRewardID::SpeedUpSeconds, paid(RewardType::SpeedUp)},
                                    {AnalyticsRewardID::TimeSkipSeconds, skip}}),
                   ParamBoxAdverts(), ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnFinalMysteryBoxOpened(const EventFinalMysteryBoxOpened& event) {
    if (!IsMainMode()) return;
    // Unlike a sub-box, the final box can pay several rewards at once; types absent from the map
    // count as 0.
    const auto paid = [&](RewardType type) {
        const auto found = event.Rewards.find(type);
        return found != event.Rewards.end() ? found->second : 0.0;
    };
    // Shares the act name "mysteryBox" with the sub-boxes, which report an ad as watched where
    // this reports none. The time skip is turned from minutes into seconds here too.
    LogUserAction({ParamActName("mysteryBox"), ParamAdWatched(false),
                   ParamRewardList({{AnalyticsRewardID::Gems, paid(RewardType::Diamonds)},
                                    {AnalyticsRewardID::TownTools, paid(RewardType::TownTools)},
                                    {AnalyticsRewardID::EarningsX5Seconds, paid(RewardType::EarningsMultiplier)},
                                    {AnalyticsRewardID::GoldenBoxes, paid(RewardType::Cars)},
                                    {AnalyticsRewardID::SpeedUpSeconds, paid(RewardType::SpeedUp)},
                                    {AnalyticsRewardID::TimeSkipSeconds, paid(RewardType::TimeSkip) * 60}}),
                   ParamBoxAdverts(), ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnFreeUpgradeResult(const EventFreeUpgradeResult& event) {
    std::optional<AnalyticsParameter> adWatched;
    if (event.AdWatched) adWatched = ParamAdWatched(*event.AdWatched);
    std::optional<AnalyticsParameter> gemsSpent;
    if (event.GemsSpent) gemsSpent = Param("gemsSpent", static_cast<double>(*event.GemsSpent));
    // The unit level stands as the reward and is sent for a canceled offer as well, so read it
    // together with the cancel parameter.
    LogUserAction({ParamPrefixedActName("unitUpgrade"), adWatched, gemsSpent, ParamSingleReward(event.UnitLevel),
                   ParamCancel(event.IsCancel), ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnBalloonResult(const EventBalloonResult& event) {
    std::optional<AnalyticsParameter> adWatched;
    if (event.AdWatched) adWatched = ParamAdWatched(*event.AdWatched);
    std::optional<AnalyticsParameter> gemsSpent;
    if (event.GemsSpent) gemsSpent = Param("gemsSpent", *event.GemsSpent);
    // The map is sorted by key; the window's list reads the same in that order.
    AnalyticsRewards rewards(event.Reward.begin(), event.Reward.end());
    // The reward list is sent on a cancel too; the cancel parameter tells whether the player took
    // it.
    LogUserAction({ParamPrefixedActName("balloon"), adWatched, gemsSpent, ParamRewardList(rewards),
                   ParamCancel(event.IsCancel), ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnShopUpgradePurchased(const EventShopUpgradePurchased& event) {
    if (!IsMainMode()) return;
    // The upgrade type's name serves as the key and the level reached as its value: level 4 is
    // written as "4" under that name.
    LogUserAction({ParamActName("shopUpgrade"),
                   ParamRewardList({{EnumName(event.UpgradeType), static_cast<double>(event.Level)}}),
                   ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnWorkshopUpgradePurchased(const EventWorkshopUpgradePurchased& event) {
    if (!IsMainMode()) return;
    // Same form as a shop upgrade; only the act name separates the two.
    LogUserAction({ParamActName("workshop"),
                   ParamRewardList({{EnumName(event.UpgradeType), static_cast<double>(event.Level)}}),
                   ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnRateAppResult(const EventRateAppResult& event) {
    // Gems and boxes are sent just as the event gives them, whether or not the player canceled.
    LogUserAction({ParamActName("rateBox"), Param("gemsGained", event.GemsGained),
                   ParamRewardList({{AnalyticsRewardID::GoldenBoxes, static_cast<double>(event.NumGoldenBoxesReward)}}),
                   ParamCancel(event.IsCancel), ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnOfflineEarningsClaimed(const EventOfflineEarningsClaimed& event) {
    if (!IsMainMode()) return;
    // Borrows the reward-list format for two plain numbers: an hour away with a doubled reward
    // gives {"offlineSec":"3600","rewMultiplier":"2"}.
    const std::string context = RewardListJson(
        {{"offlineSec", event.OfflineDurationSeconds}, {"rewMultiplier", static_cast<double>(event.RewardMultiplier)}});
    LogUserAction({ParamActName("offlineEarnings"), ParamAdWatched(event.AdWatched), ParamContext(context),
                   ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnSpecialOfferResult(const EventSpecialOfferResult& event) {
    std::optional<AnalyticsParameter> gems;
    // An event that does not say whether it was canceled counts as accepted here, though the
    // cancel parameter below then stays empty.
    if (event.GemsGained && !event.IsCancel.value_or(false)) gems = Param("gemsGained", *event.GemsGained);
    std::optional<AnalyticsParameter> cancel;
    if (event.IsCancel) cancel = ParamCancel(*event.IsCancel);
    // The offer's number is part of the act name, so offer 3 is reported as "specialOffer_3".
    LogUserAction({ParamActName("specialOffer_" + std::to_string(event.OfferNumber)), gems,
                   ParamRewardList(AnalyticsRewards(event.Rewards.begin(), event.Rewards.end())), cancel,
                   ParamTimeInGame(), ParamCurrentUnitLevel(), ParamContext(EnumName(event.Source))});
}

void TavrinAnalyticsManager::OnLiveOpsFinished(const EventLiveOpsFinished& event) {
    // TextMapJson takes texts only, hence the level as a string and the click as "1" or "0".
    const std::string context = TextMapJson({{"gameMode", event.GameModeName},
                                             {"maxUnitLvl", std::to_string(event.UnitLevelReached)},
                                             {"clickedCP", event.CrossPromoClicked ? "1" : "0"}});
    LogUserAction({ParamActName("liveOpsFinished"), Param("gemsGained", event.GemsGained),
                   ParamRewardList({{AnalyticsRewardID::Gems, event.GemsGained}}), ParamContext(context),
                   ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnTimePotionBought(const EventTimePotionBought& event) {
    // The event already counts in seconds, so there is no factor of 60 as there is for the wheel's
    // potion.
    LogUserAction({ParamPrefixedActName("timePotion"), Param("gemsSpent", event.GemsSpent),
                   ParamRewardList({{AnalyticsRewardID::TimeSkipSeconds, event.TimeSkipSeconds}}), ParamTimeInGame(),
                   ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnCrossPromoResult(const EventCrossPromoResult& event) {
    std::optional<AnalyticsParameter> gems;
    // On a cancel gemsGained is empty, but the reward list still names the gems that were on
    // offer.
    if (!event.IsCancel) gems = Param("gemsGained", static_cast<double>(event.GemReward));
    LogUserAction({ParamActName("crossPromo"), gems,
                   ParamRewardList({{AnalyticsRewardID::Gems, static_cast<double>(event.GemReward)}}),
                   ParamCancel(event.IsCancel), ParamTimeInGame(), ParamCurrentUnitLevel()});
}

void TavrinAnalyticsManager::OnPrestigeDialogResult(const EventPrestigeDialogResult& event) {
    // Here a cancel sends gemsGained as 0 instead of leaving it out, while the list keeps the
    // amounts given by the event.
    LogUserAction({ParamActName("prestigeResult"), ParamCancel(event.IsCancel),
                   Param("gemsGained", event.IsCancel ? 0.0 : event.GemsReceived),
                   ParamRewardList({{AnalyticsRewardID::Gems, event.GemsReceived},
                                    {AnalyticsRewardID::TownTools, event.TownToolsReceived}}),
                   ParamTimeInGame(), ParamCurrentUnitLevel(), ParamContext(EnumName(event.Source))});
}

void TavrinAnalyticsManager::OnUnitBoughtForDiamonds(const EventUnitBoughtForDiamonds& event) {
    // The level of the unit bought stands as the reward; the price goes in gemsSpent.
    LogUserAction({ParamPrefixedActName("unitBought"), Param("gemsSpent", event.GemsSpent),
                   ParamSingleReward(event.UnitLevel), ParamTimeInGame(), ParamCurrentUnitLevel()});
}

}  // namespace game
