/*
 * Turns remote JSON into descriptions of promoted apps, checks the built-in ones, limits download
 * rewards and builds store links. Both FromJson methods read through the same two helpers, which
 * treat an absent key and a null one alike. The built-in list is held to the same reward limits
 * that CheckedReward applies, so its amounts never need lowering.
 */
#include "game/model/cross_promo/cross_promo_packages.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace game {

REGISTER_TYPE(CrossPromoApps);

namespace {

// An absent or null key gives an empty text, so callers cannot tell it from a text that was sent
// empty.
std::string Text(const Value& json, std::string_view key) {
    const Value* value = json.Find(key);
    return value && !value->IsNull() ? value->AsText() : std::string();
}

// Gives false for an absent or null key.
bool Flag(const Value& json, std::string_view key) {
    const Value* value = json.Find(key);
    return value && !value->IsNull() && value->AsBool();
}

}  // namespace

EventCrossPromotionResourcePackage EventCrossPromotionResourcePackage::FromJson(const Value& json) {
    // The Android keys fill the fields that the current-platform getters return; the iOS keys go
    // to the Other fields.
    return {.AppName = Text(json, "AppName"),
            .AppPackage = Text(json, "AppPackage"),
            .AppIconUrl = Text(json, "AppIconUrl"),
            .MainGraphicUrl = Text(json, "MainGraphicUrl"),
            .HasFullVersion = Flag(json, "HasFullAndroidVersion"),
            .StoreUrl = Text(json, "AndroidUrl"),
            .HasOtherFullVersion = Flag(json, "HasFullIosVersion"),
            .OtherStoreUrl = Text(json, "IosUrl")};
}

void InjectedAdCrossPromotionResourcePackage::Describe(Fields& f) {
    f("Name", Name)("AppPackage", AppPackage)("GameIconUrl", GameIconUrl)("MainGraphicUrl", MainGraphicUrl)(
        "HasVersion", HasVersion)("StoreUrl", StoreUrl)("RewardCurrencyType", RewardCurrencyType)(
        "RewardCurrencyAmount", RewardCurrencyAmount)("AppIcon", AppIcon)("MainPromoGraphic", MainPromoGraphic);
}

InjectedAdCrossPromotionResourcePackage InjectedAdCrossPromotionResourcePackage::FromJson(const Value& json) {
    // An absent HasAndroidVersion makes HasVersion false here, although the struct's own default
    // is true. Without the reward keys the package keeps 0 diamonds, which CheckedReward refuses.
    InjectedAdCrossPromotionResourcePackage package{.Name = Text(json, "Name"),
                                                    .AppPackage = Text(json, "AppPackage"),
                                                    .GameIconUrl = Text(json, "GameIconUrl"),
                                                    .MainGraphicUrl = Text(json, "MainGraphicUrl"),
                                                    .HasVersion = Flag(json, "HasAndroidVersion"),
                                                    .StoreUrl = Text(json, "AndroidStoreUrl"),
                                                    .HasOtherVersion = Flag(json, "HasIosVersion"),
                                                    .OtherStoreUrl = Text(json, "IosStoreUrl")};
    if (const Value* type = json.Find("RewardCurrencyType")) {
        // The currency may come as a name or as a number. A name must match an enumerator, or the
        // package is rejected with an exception; a number is cast as it stands, and CheckedReward
        // later refuses currencies it does not list.
        const std::optional<CurrencyID> currency =
            type->IsText() ? ParseEnum<CurrencyID>(type->AsText())
                           : std::optional<CurrencyID>(static_cast<CurrencyID>(type->AsInteger()));
        if (!currency) throw std::runtime_error("an unknown reward currency");
        package.RewardCurrencyType = *currency;
    }
    if (const Value* amount = json.Find("RewardCurrencyAmount")) {
        package.RewardCurrencyAmount = static_cast<int>(amount->AsInteger());
    }
    return package;
}

void CrossPromoApps::Describe(Fields& f) {
    f("Apps", Apps);
}

void CrossPromoApps::Check() const {
    for (const InjectedAdCrossPromotionResourcePackage& app : Apps) {
        Require(!app.AppPackage.empty() && app.StoreUrl.starts_with("https://"), "an app needs a package and a store");
        Require(app.AppIcon && app.MainPromoGraphic, "a built-in app needs both of its pictures");
        // One comparison covers three faults, as an empty optional never equals a number. For
        // diamonds, 100 passes, 101 comes back as 100 and fails, and 0 comes back empty and fails.
        Require(CheckedReward(app.RewardCurrencyType, app.RewardCurrencyAmount) == app.RewardCurrencyAmount,
                "the reward must be a positive amount of diamonds, coins or tools, within the cap");
    }
}

// Lowers an amount above the cap instead of refusing it: 250 diamonds become 100. An empty result
// means an amount of zero or less, or a currency that is never paid out for downloads.
std::optional<int> CheckedReward(CurrencyID currency, int amount) {
    if (amount <= 0) return std::nullopt;
    switch (currency) {
        case CurrencyID::Diamonds: return std::min(amount, 100);
        case CurrencyID::TownTools: return std::min(amount, 100);
        case CurrencyID::Coins: return std::min(amount, 1000000);
        // A currency added to the enum pays nothing until it is given a case and a cap here.
        default: return std::nullopt;
    }
}

std::string WithReferrer(const std::string& url, const std::string& medium, const std::string& source) {
    // Finds the word anywhere in the address, not only as a parameter name.
    if (url.find("referrer") != std::string::npos) return url;
    const char separator = url.find('?') == std::string::npos ? '?' : '&';
    // The inner "=" and "&" are written as %3D and %26, so the store receives both utm values
    // inside the single referrer parameter; a plain "&" would end it early. After "?id=x", medium
    // "a" and source "b" add "&referrer=utm_medium%3Da%26utm_source%3Db". Neither argument is
    // encoded here, so both must already be fit for a URL.
    return url + separator + "referrer=utm_medium%3D" + medium + "%26utm_source%3D" + source;
}

}  // namespace game
