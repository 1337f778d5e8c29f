/*
 * Plain data passed to windows when they open, or handed back by them when they close. The
 * defaults stand for "not specified": empty references, zero numbers, undefined tabs. Most carry
 * the game mode that the window is to work on.
 */
#pragma once

#include <memory>

#include "game/model/definitions/leaderboard_generation_settings.h"
#include "game/model/wallet/currency_amount.h"
#include "game/prelude.h"

// What features hand to windows, and get back from them.
namespace game {

class GameMode;
class GameModeDefinition;
class SlotController;

BOOST_DEFINE_ENUM_CLASS(ShopItemType, Units, Upgrades, Workshop)
BOOST_DEFINE_ENUM_CLASS(IAPShopTabType, Offers, Diamonds, GoldBars, Undefined)
enum class BuildingsWindowContentFilterSetting { ALL, ONLY_TO_BUILD, ONLY_TO_UPGRADE };

struct ShopContext {
    int Index = 0;
    // The type is qualified because the member has the same name.
    Ref<game::GameMode> GameMode{};
    ShopItemType Tab = ShopItemType::Units;
};

// Undefined means that the opener asked for no particular tab.
struct IAPShopWindowContext {
    IAPShopTabType TabToOpen = IAPShopTabType::Undefined;
};

struct FreeUpgradeContext {
    // The level just bought, and the cell that it went to.
    int Level = 0;
    Ref<game::GameMode> GameMode{};
    Ref<SlotController> TargetSlot{};
};

// As default-built it reads as a refusal: not accepted, no slot, level 0.
struct FreeUpgradeResult {
    bool AcceptedUpgrade = false;
    Ref<SlotController> TargetSlot{};
    int UpgradedLevel = 0;
};

struct LeaderboardsContext {
    Ref<game::GameMode> GameMode{};
    LeaderboardVersion Tab = LeaderboardVersion::UNDEFINED;
};

struct LevelUpContext {
    int Level = 0;
    Ref<game::GameMode> GameMode{};
    // Shared ownership, so the definition lives at least as long as this context.
    std::shared_ptr<game::GameModeDefinition> GameModeDefinition{};
};

struct OfflineEarningsContext {
    CurrencyAmount Amount{};
    Ref<game::GameMode> GameMode{};
};

struct BuildingsWindowContext {
    Ref<game::GameMode> GameMode{};
    BuildingsWindowContentFilterSetting ContentFilterSetting = BuildingsWindowContentFilterSetting::ALL;
};

}  // namespace game
