/*
 * Holds plain data structs that tell the rest of the game what has happened; none has behaviour.
 * Each derives from IEvent and is told apart by its type, so handlers register for the struct
 * itself. Senders fill in fields by name and the rest keep their defaults.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/events/event_aggregator.h"
#include "game/model/app/avatar_type.h"
#include "game/model/definitions/mystery_box_rewards.h"
#include "game/model/economy/upgrade_types.h"
#include "game/model/wallet/currency_definition.h"

// The payloads of game-wide events. One that only a single feature cares about is declared with that feature.
//
//     TavrinGame::Trigger(EventGoldenBoxGained{.NumberOfBoxes = 3});
//     TavrinGame::EventAggregator()->Register<EventGoldenBoxGained>(this, &Toast::OnBoxes);

namespace game {

// A declaration is enough, as the events hold only a shared pointer to it. Handlers that look
// inside must include its header.
class GameModeDefinition;

// Undefined comes first and so has the value 0, which is what an event's Source{} starts with.
BOOST_DEFINE_ENUM_CLASS(PrestigeSource, Undefined, Town, InSlot, RightMenu)
BOOST_DEFINE_ENUM_CLASS(SpecialOfferSource, Undefined, PopUp, IconOnRight, InSlot, IAPShop)

// ---- Units and the board

// A merge has made a level above the run's highest.
struct EventNewUnitLevelReached : IEvent {
    // Designated initialisers must follow the order of declaration, so swapping fields in these
    // structs breaks the places that raise them. Adding a constructor would break them too.
    int UnitLevel = 0;
    std::shared_ptr<GameModeDefinition> GameMode{};
};

// That level has been shown to the player. Also raised with level 1 after a prestige reset.
struct EventNewUnitLevelDiscovered : IEvent {
    // Can be lower than in the event before, because of the level 1 after a reset. A handler
    // should not take it for a new maximum.
    int UnitLevel = 0;
    std::shared_ptr<GameModeDefinition> GameMode{};
};

// The new unit's window has closed, or there was none to show.
struct EventNewUnitLevelWindowClosed : IEvent {
    int UnitLevel = 0;
    std::shared_ptr<GameModeDefinition> GameMode{};
};

struct EventUnitBoughtForDiamonds : IEvent {
    double GemsSpent = 0;
    int UnitLevel = 0;
};

struct EventFreeUnitReceived : IEvent {
    int UnitLevel = 0;
};

struct EventFreeUnitForVideo : IEvent {
    int UnitLevel = 0;
};

struct EventFreeUpgradeResult : IEvent {
    // Empty, false and true are three separate answers. A bare test of the optional only tells
    // whether a value is there, not whether it is true.
    std::optional<bool> AdWatched{};
    std::optional<int> GemsSpent{};
    int UnitLevel = 0;
    bool IsCancel = false;
};

struct EventGoldenBoxGained : IEvent {
    int NumberOfBoxes = 0;
};

// ---- The player

struct EventGameModeTransition : IEvent {
    bool Finished = false;
};

struct EventAvatarChanged : IEvent {
    AvatarType NewAvatar{};
};

// The experience bar has shown a new level.
struct EventProfileLvlIncreased : IEvent {
    int NewLevel = 0;
};

struct EventShopUpgradePurchased : IEvent {
    // The type is qualified because the member takes the same name; without game:: the name would
    // change its meaning inside the struct. Economy::PurchaseUpgrade raises this once the new
    // level is stored, and Level is that new level.
    game::UpgradeType UpgradeType{};
    int Level = 0;
};

// Raised by Economy::PurchaseWorkshopUpgrade, also after the level is stored.
struct EventWorkshopUpgradePurchased : IEvent {
    WorkshopUpgradeType UpgradeType{};
    int Level = 0;
};

// ---- Boosts and rewards

struct EventSpeedUpActivated : IEvent {
    bool AdWatched = false;
    double GemsSpent = 0;
    float SecondsAdded = 0;
    float SpeedMultiplier = 0;
};

struct EventAutoMergeActivated : IEvent {
    bool AdWatched = false;
    float SecondsAdded = 0;
};

// Carries no data: the type alone is the message, and a handler must look up any amount elsewhere.
struct EventEarningMultiplierGained : IEvent {};

struct EventTimePotionBought : IEvent {
    double GemsSpent = 0;
    double TimeSkipSeconds = 0;
};

struct EventBalloonResult : IEvent {
    std::optional<bool> AdWatched{};
    std::optional<double> GemsSpent{};
    bool IsCancel = false;
    std::map<std::string, double> Reward{};
};

struct EventFreeGemsClaimResult : IEvent {
    double Gems = 0;
    std::optional<bool> AdWatched{};
    bool IsCancel = false;
};

struct EventRewardCurrencyReceived : IEvent {
    game::CurrencyAmount CurrencyAmount{};
    // The default needs game:: as well, since a bare SpriteSize there would name the member.
    game::SpriteSize SpriteSize = game::SpriteSize::RewardMinor;
};

struct EventSpecialOfferResult : IEvent {
    int OfferNumber = 0;
    std::optional<double> GemsGained{};
    std::map<std::string, double> Rewards{};
    // Optional here, though a plain bool in the other results. Writing if (IsCancel) would also be
    // true for a stored false, so read the value itself.
    std::optional<bool> IsCancel{};
    SpecialOfferSource Source{};
};

struct EventMysterySubBoxOpened : IEvent {
    MysteryBoxRecordsEntry Reward{};
    MysteryBoxRewardSubBox Definition{};
};

struct EventFinalMysteryBoxOpened : IEvent {
    // Keyed by RewardType, whereas the reward maps of the balloon and the special offer are keyed
    // by strings.
    std::map<RewardType, double> Rewards{};
};

struct EventRateAppResult : IEvent {
    double GemsGained = 0;
    int NumGoldenBoxesReward = 0;
    bool IsCancel = false;
};

struct EventLiveOpsFinished : IEvent {
    std::string GameModeName{};
    int UnitLevelReached = 0;
    double GemsGained = 0;
    bool CrossPromoClicked = false;
};

// ---- Prestige and the towns

struct EventOnPrestigeRankChanged : IEvent {
    double RewardToolsAmount = 0;
};

struct EventPrestigeDialogResult : IEvent {
    PrestigeSource Source{};
    bool IsCancel = false;
    double GemsReceived = 0;
    double TownToolsReceived = 0;
};

struct EventPrestigeUpgradeLevelChanged : IEvent {
    PrestigeUpgradeType UpgradeType{};
    int NewLevel = 0;
};

// Raised by every call of Economy::AddToPrestigeUpgradeValue, even one that grants nothing.
// NewValue is then 0, so check UpgradeReachedMaxAmount before showing it. SetPrestigeUpgrade on
// its own does not raise it.
struct EventOnPrestigeUpgradeValueChanged : IEvent {
    PrestigeUpgradeType UpgradeType{};
    float NewValue = 0;
    bool UpgradeReachedMaxAmount = false;
};

struct EventOnCurrentlyOpenedTownIdChanged : IEvent {};

struct EventOnNextUpgBtnShowingAllowed : IEvent {
    // Starts at -1, so an index left unset does not read as the first one.
    int NewlyAllowedIndex = -1;
};

struct EventOnTownStatusPointsChanged : IEvent {
    int NewStatusPointsAmount = 0;
    bool LevelUp = false;
    bool Animate = false;
};

// A building was upgraded. Towns count from 1 here, and BuildingNumber is 5 minus the parcel's id.
struct EventTownUpdate : IEvent {
    int TownNumber = 0;
    // Parcel id 1 gives 5 - 1 = 4, and the same subtraction leads back from the number to the id.
    int BuildingNumber = 0;
    int UpgradeNumber = 0;
    int GemsGained = 0;
};

struct BuildingReachedMaxLevel : IEvent {};

struct EventTownKeysObtained : IEvent {
    bool AdWatched = false;
    int NumKeysReceived = 0;
};

struct EventTownToolsObtained : IEvent {
    bool AdWatched = false;
    double GemsSpent = 0;
    int ToolsReceivedAmount = 0;
};

// ---- Adverts

struct EventInterstitialShown : IEvent {
    std::string Context{};
};

struct EventCrossPromoResult : IEvent {
    std::string Context{};
    int GemReward = 0;
    // Left out, it reports a result that was not cancelled.
    bool IsCancel = false;
};

struct EventOnFullGameDownloadPromptRejection : IEvent {};

}  // namespace game
