/*
 * Holds the table of remote keys, with an example value for each and a hint at the controls that
 * lead to its use. Small examples stand in the list itself; the large nested ones come from helper
 * functions, which parse a JSON skeleton and then set the repeated or varying members on it.
 * RemoteKeys builds the table on its first call and shares it from then on. The session compares
 * the names here with the keys that the game has read, and logs an error for one that is not
 * listed.
 */
#include "drive/remote_keys.h"

namespace drive {
namespace {

using engine::Value;

// The texts are parsed when the table is built, so a slip in one of the raw strings shows at the
// first call of RemoteKeys and not when compiling.
Value Json(std::string_view text) {
    return Value::ParseJson(text);
}

// The example for economy_definition. Its short members are written as JSON, and the two lists by
// unit level are added in code, where 64 equal entries take one line.
Value EconomyPatch() {
    Value patch = Json(R"({"EnableInstantButtonAutoLvl": true, "LimitInstantButtonAutoLvl": false, "RateAppLvl": 10,
        "NumUnitsLockedForBuy": 2, "NumUnitsForDiamonds": 2, "BasePriceOverrides": [100, 1500, 4000]})");
    // These need an entry for every unit level; more do no harm.
    const Value::List levels(64, Value(1));
    // Both members get the same 64 ones. Should the game ever have more than 64 unit levels, the
    // count above has to grow with them.
    patch.Set("InstantBuyLvls", levels);
    patch.Set("FreeUnitLvls", levels);
    return patch;
}

// Builds a world of two towns that differ only in their ID and locks: town 0 is open and has a
// single lock, already unlocked, while town 1 starts locked and has two, the first of them
// unlocked. Both have a building with two levels and one with a single level, so the lists in the
// example vary in length.
Value TownWorld() {
    Value town = Json(R"({"ID": 0, "StartsAsLocked": false, "PreunlockedLocks": [true], "UpgradeType": 1,
        "UpgradeValueToAdd": 0.1, "UpgradeAmountLimit": 2.5, "HasUpgradeLimit": true,
        "AfterCompletationUpgradeCost": 50, "AfterCompletationUpgradeValueToAdd": 0.01, "BuildingsDefinitions": [
            {"ID": 0, "Levels": [{"RequiredToolsAmount": 5, "LevelUpDiaAmount": 1, "BuildingSpriteID": 2},
                                 {"RequiredToolsAmount": 9, "LevelUpDiaAmount": 2, "BuildingSpriteID": 3}]},
            {"ID": 1, "Levels": [{"RequiredToolsAmount": 7, "LevelUpDiaAmount": 1, "BuildingSpriteID": 6}]}]})");
    // Ten equal rewards of 2 Diamonds. They are set before the second town is made from this one,
    // so that it has them too.
    town.Set("ProgressRewards", Value::List(10, Json(R"({"ID": "Diamonds", "Value": 2})")));
    // The second town starts as the finished first one and then gets its own ID and locks, so a
    // member added to the JSON above reaches both.
    Value lockedTown = town;
    lockedTown.Set("ID", 1);
    lockedTown.Set("StartsAsLocked", true);
    lockedTown.Set("PreunlockedLocks", Json("[true, false]"));

    Value world = Json(R"({"FreeToolsForVideoCooldown": 60, "FreeKeyForVideoCooldown": 60, "ToolsForVideo": 5,
        "ToolsForDia": 20, "ToolsPrice": 10, "OnStartAllowedUpgradeBtns": [false, false]})");
    // The towns stand in the order of their IDs, 0 and then 1.
    world.Set("Towns", Value::List{town, lockedTown});
    return world;
}

// Five sub-boxes that each pay something without towns, and a bundle of every kind once.
Value MysteryBoxTables() {
    // Minimum and maximum are equal in each pair, so the range leaves chance no say in the amount.
    // The decision values rise down the list, 0.5, 0.7, 0.8, 0.9 and 1, so a new pair has to be
    // fitted in between them and the last one kept at 1 to preserve that shape.
    const Value subBox = Json(R"({"reward_probability_pairs": [
        {"reward_type": "Diamonds", "min_reward_value": 2, "max_reward_value": 2, "reward_decision_value": 0.5},
        {"reward_type": "TownTools", "min_reward_value": 1, "max_reward_value": 1, "reward_decision_value": 0.7},
        {"reward_type": "Cars", "min_reward_value": 1, "max_reward_value": 1, "reward_decision_value": 0.8},
        {"reward_type": "SpeedUp", "min_reward_value": 60, "max_reward_value": 60, "reward_decision_value": 0.9},
        {"reward_type": "TimeSkip", "min_reward_value": 5, "max_reward_value": 5, "reward_decision_value": 1}]})");
    // The bundle names the same five reward types as the sub-box, but here each decision value is
    // 1. The number of keys required lies beside the bundle in the same object, and the sub-boxes
    // join them below.
    Value tables = Json(R"({"final_mystery_box_reward_bundle": [
        {"reward_type": "TimeSkip", "min_reward_value": 9, "max_reward_value": 9, "reward_decision_value": 1},
        {"reward_type": "Diamonds", "min_reward_value": 9, "max_reward_value": 9, "reward_decision_value": 1},
        {"reward_type": "TownTools", "min_reward_value": 1, "max_reward_value": 1, "reward_decision_value": 1},
        {"reward_type": "Cars", "min_reward_value": 2, "max_reward_value": 2, "reward_decision_value": 1},
        {"reward_type": "SpeedUp", "min_reward_value": 60, "max_reward_value": 60, "reward_decision_value": 1}],
        "required_keys_amount": 2})");
    // One sub-box repeated five times, so an edit of its pairs above changes all five.
    tables.Set("mystery_box_reward_sub_boxes", Value::List(5, subBox));
    return tables;
}

// A board of 60 rows of every kind of bot.
Value LeaderboardSettings(std::string_view version) {
    // The position 61 is the first one after the 60 rows. The five kinds of bot below have 14
    // members each, 70 in all, which is more than the rows can hold; a change to the rows or to
    // the population should keep it that way.
    Value settings = Json(R"({"leaderboard_value_to_enter_top": 1000, "lowest_possible_position": 500,
        "last_position_outside_the_top": 61, "progression_curve_keyframes_export": "0/1/1/0/",
        "ShouldOverrideWithRemoteData": true})");
    // The version is the only member that differs between the MAIN and the EVENT board.
    settings.Set("leaderboard_version", std::string(version));
    Value::List bots;
    for (const char* type : {"NOOB", "NORMAL", "OVERTAKER", "NEMESIS", "TOP"}) {
        // The starting values run from 10 to 5000 and so lie on both sides of the 1000 that it
        // takes to enter the top.
        Value bot = Json(R"({"_population_size": 14, "_min_leaderboard_starting_value": 10,
            "_max_leaderboard_starting_value": 5000, "_min_leaderboard_player_pass": 100,
            "_max_leaderboard_player_pass": 9000})");
        // The five entries are alike but for this type, so each kind of bot appears with the same
        // numbers.
        bot.Set("bot_progression_behaviour_type", type);
        bots.push_back(bot);
    }
    settings.Set("all_bot_entities_type_data", bots);
    return settings;
}

// Lists the keys by the part of the game that they belong to. The session's check searches by
// name, so the order does not matter to it. An entry without a third member leaves Controls empty,
// which stands for the board.
std::vector<RemoteKey> ListKeys() {
    // Shared by free_unit_primary, free_unit_secondary and ads_per_day; a change here reaches all
    // three.
    const Value allowance = Json(R"({"InitialDeposit": 4, "RegenMax": 4, "RegenPerDay": 4})");
    // Some entries belong together: the ID "neon" in cross_promo_order is also the key of that
    // game in cross_promotion_store_urls_dict, so rename it in both. The two special offers differ
    // in ad_away, so that the example has both values of the flag.
    return {
        // The economy
        {"starting_coins", 350},
        {"starting_diamonds", 10},
        {"economy_definition", EconomyPatch(), "Shop"},
        {"diamond_price_growth_rate", 0.01, "Shop"},

        // The board and the track
        {"free_unit_box_frequency", 20.0},
        {"instant_box_button", true},
        {"allow_drag_units_on_track", true},
        {"allow_merge_units_on_track", true},
        {"allow_merge_into_box", true},
        {"allow_skip_merge_anim", true},
        {"auto_merge", Json(R"({"SecFree": 60, "SecVideo": 120, "SecCooldown": 300})"), "AutoMerge"},
        {"auto_merge_unlock_level", 6, "AutoMerge"},
        {"speedup_sec_per_activation", 150, "SpeedUp"},
        {"offline_earnings_settings",
         Json(R"({"BaseMultiplier": 1.0, "VideoMultiplier": 2, "DiamondMultiplier": 3, "DiamondCost": 3})"), "Offline"},

        // Shops and offers
        {"free_unit_frequency", 180.0, "Shop"},
        {"free_unit_primary", allowance, "Shop"},
        {"free_unit_secondary", allowance, "Shop"},
        {"ads_per_day", allowance, "Wheel"},
        {"shop_free_gems", Json(R"({"amount": 5, "interval_hrs": 4, "min_lvl": 3, "multiplier": 2})"), "Shop"},
        {"store_fails", true, "Shop"},

        // Adverts
        {"advert_supply", "NoFill", "SpeedUp"},
        {"banner_min_lvl", 5},
        {"interstitial_delay_seconds", 60, "Shop"},

        // Prestige and towns
        {"townversion_prestige_system_settings", Json(R"({"_townButtonUnlockLevel": 8,
            "_prestigeResetButtonUnlocklevel": 10, "_baseRequiredPrestigeCarLevel": 10,
            "_prestigeRewardCarLevelOffset": 7, "_prestigeRewardPerCarMultiplicator": 5.0,
            "_cooldownTimeBetweenPrestigeProgressResets": 600.0})"),
         "Prestige"},
        {"town_enabled", true, "Town"},
        {"town_world_definition", TownWorld(), "Town"},
        {"town_hand_config", Json(R"({"CanSuggestVideoAds": true, "CanSuggestPrestige": true,
            "CanSuggestExitCity": true, "IdleTimeBeforeShowHint": 2.0})"),
         "Town"},

        // The mystery box
        {"townversion_mystery_box_rewards", MysteryBoxTables(), "MysteryBox"},
        {"mystery_box_unlock_unit_level", 10, "MysteryBox"},

        // The leaderboards
        {"leaderboards_enabled", Json(R"({"android": true, "ios": true, "other": true})"), "Leaderboards"},
        {"leaderboards_unlock_unit_level", 10, "Leaderboards"},
        {"MAIN_leaderboard_entities_data", LeaderboardSettings("MAIN"), "Leaderboards"},
        {"EVENT_leaderboard_entities_data", LeaderboardSettings("EVENT"), "Leaderboards"},

        // Live events
        {"event_duration_days", 3.0, "Event"},
        {"event_interval_min_days", 1.0, "Event"},
        {"event_interval_max_days", 2.0, "Event"},
        {"event_unlock_unit_level", 12, "Event"},
        {"event_unlock_delay_days", 0.3, "Event"},
        {"event_priority_order", Json(R"(["neon"])"), "Event"},

        // The tank camp's last soldier report
        {"tanks_giant_report_level", 22},

        // Reminders
        {"track_reminder_seconds", 900, "Reminders"},

        // Our other games
        {"cross_promo_ad_cooldown_in_seconds", 82800},
        {"cross_promotion_store_urls_dict", Json(R"({"neon": {"AppName": "Neon Nights", "AppPackage":
            "com.example.neonnights", "AppIconUrl": "https://example.com/neon/icon.png", "MainGraphicUrl":
            "https://example.com/neon/picture.png", "HasFullAndroidVersion": true, "AndroidUrl":
            "https://play.example.com/store/apps/details?id=com.example.neonnights", "HasFullIosVersion": false,
            "IosUrl": ""}})")},
        {"cross_promo_order",
         Json(R"([{"ID": "neon", "RewardCurrencyType": "Diamonds", "RewardCurrencyAmount": 20}])")},
        {"cross_promotion_windows_resources_urls_list", Json(R"([{"Name": "Neon Nights", "AppPackage":
            "com.example.neonnights", "GameIconUrl": "https://example.com/neon/icon.png", "MainGraphicUrl":
            "https://example.com/neon/picture.png", "HasAndroidVersion": true, "AndroidStoreUrl":
            "https://play.example.com/store/apps/details?id=com.example.neonnights", "HasIosVersion": false,
            "IosStoreUrl": "", "RewardCurrencyType": "Diamonds", "RewardCurrencyAmount": 20}])")},
        {"should_injected_ad_use_countdown", true},
        {"popup_delay_seconds", 120.0},
        {"cross_promo_rewarded_chance", 1.0},
        {"cross_promo_cooldown_num_ads", 3},

        // Quests and the lucky wheel
        {"quest_refill_times", Json("[0, 6, 12, 18]"), "Quests"},
        {"quests_unlock_unit_level", 6, "Quests"},
        {"quest_reward_video_multiplier", 2, "Quests"},
        {"lucky_game_unlock_unit_lvl", 8, "LuckyWheel"},

        // Special offers
        {"special_offers", Json(R"({"shared": {"min_delay_hrs": 0.08, "min_show_delay_hrs": 6}, "offers_v2": [
            {"id": "offer_starter", "rq_unit_lvl": 2, "hrs": 1, "discount": 75, "dm": 100, "boxes": 8, "ad_away": true},
            {"id": "offer_garage", "rq_unit_lvl": 3, "hrs": 0.5, "discount": 50, "dm": 300, "boxes": 4,
             "ad_away": false}]})"),
         "SpecialOffer"},

        // The promo-code chest
        {"promo_refresh_times", Json("[8, 14, 18]")},
        {"promo_code_min_unit_lvl", 2},
        {"promo_code_button_type", "Video", "PromoCodeOffer"},
    };
}

}  // namespace

const std::vector<RemoteKey>& RemoteKeys() {
    // A local static is built at the first call, once even if several threads call together, and
    // not before main starts. It lives until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<RemoteKey> keys = ListKeys();
    return keys;
}

}  // namespace drive
