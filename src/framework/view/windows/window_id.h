/*
 * Names the window ids as compile-time string views that can be passed wherever a WindowKey is
 * taken. A key compares the whole text with the ID of each definition, and case counts, so a value
 * changed here must be changed in its definition too. An id that no listed definition has makes
 * OpenWindow return null. The text lasts as long as the program, so a key may refer to it without
 * a copy.
 */
#pragma once

#include <string_view>

// The ids of the game's windows, as their definitions give them.
namespace framework::WindowID {

inline constexpr std::string_view NotImplemented = "NotImplemented";
inline constexpr std::string_view IAPShop = "IAPShop";
inline constexpr std::string_view CityStatus = "CityStatus";
// This does not match IAPShop, although that id ends in the same word.
inline constexpr std::string_view Shop = "Shop";
inline constexpr std::string_view OfflineEarnings = "OfflineEarnings";
inline constexpr std::string_view Balloon = "Balloon";
inline constexpr std::string_view PlayerProfile = "PlayerProfile";
inline constexpr std::string_view BlackMarket = "BlackMarket";
inline constexpr std::string_view ChangeName = "ChangeName";
inline constexpr std::string_view TutorialMain = "TutorialMain";
inline constexpr std::string_view FreeUpgrade = "FreeUpgrade";
inline constexpr std::string_view ClaimCurrency = "ClaimCurrency";
inline constexpr std::string_view LuckyWheel = "LuckyWheel";
inline constexpr std::string_view Confirmation = "Confirmation";
inline constexpr std::string_view RateApp = "RateApp";
inline constexpr std::string_view EventOver = "EventOver";
inline constexpr std::string_view SpeedUp = "SpeedUp";
inline constexpr std::string_view Quests = "Quests";
// The text differs from the constant's name: the definition's ID has to be PromoCodeOffer.
inline constexpr std::string_view PromoCode = "PromoCodeOffer";
inline constexpr std::string_view DownloadEventFullGameVersion = "DownloadEventFullGameVersion";
inline constexpr std::string_view InjectedCrossPromo = "InjectedCrossPromo";
inline constexpr std::string_view Prestige = "Prestige";
inline constexpr std::string_view Buildings = "Buildings";
inline constexpr std::string_view TextTutorial = "TextTutorial";
inline constexpr std::string_view MysteryBox = "MysteryBox";
inline constexpr std::string_view Leaderboards = "Leaderboards";
inline constexpr std::string_view SpecialOffer = "SpecialOffer";
inline constexpr std::string_view MultiplyReward = "MultiplyReward";
inline constexpr std::string_view NewUnitDiscovered = "NewUnitDiscovered";
inline constexpr std::string_view SoldierReport = "SoldierReport";

}  // namespace framework::WindowID
