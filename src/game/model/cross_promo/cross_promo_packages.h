#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/model/wallet/currency_definition.h"
#include "game/prelude.h"

namespace game {

// A live event that is also a game of its own in the store. Remote values name the fields as the stores do.
struct EventCrossPromotionResourcePackage {
    std::string AppName;
    std::string AppPackage;
    std::string AppIconUrl;
    std::string MainGraphicUrl;
    bool HasFullVersion = false;
    std::string StoreUrl;
    bool HasOtherFullVersion = false;
    std::string OtherStoreUrl;

    // Throws when the object lacks a field or holds one of the wrong kind.
    static EventCrossPromotionResourcePackage FromJson(const Value& json);
    bool HasFullVersionForCurrentPlatform() const { return HasFullVersion; }
    const std::string& GetStoreListingForCurrentPlatform() const { return StoreUrl; }
};

// Another app of ours, promoted in the advert's place, and what downloading it pays.
struct InjectedAdCrossPromotionResourcePackage {
    std::string Name;
    std::string AppPackage;
    std::string GameIconUrl;
    std::string MainGraphicUrl;
    bool HasVersion = true;
    std::string StoreUrl;
    bool HasOtherVersion = false;
    std::string OtherStoreUrl;
    CurrencyID RewardCurrencyType = CurrencyID::Diamonds;
    int RewardCurrencyAmount = 0;
    // Local pictures, or the downloaded ones once they are in.
    std::shared_ptr<Sprite> AppIcon;
    std::shared_ptr<Sprite> MainPromoGraphic;

    void Describe(Fields& f);
    static InjectedAdCrossPromotionResourcePackage FromJson(const Value& json);
    bool HasFullVersionForCurrentPlatform() const { return HasVersion; }
    const std::string& GetStoreListingForCurrentPlatform() const { return StoreUrl; }
};

using PromotedApp = std::shared_ptr<InjectedAdCrossPromotionResourcePackage>;

// The apps of ours that every build promotes, with their pictures.
class CrossPromoApps : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    std::vector<InjectedAdCrossPromotionResourcePackage> Apps;
};

// The largest download reward that is believed, per currency; anything else is refused.
std::optional<int> CheckedReward(CurrencyID currency, int amount);

// The store link with this game's referrer: "?" or "&" as the address needs, unless it names a referrer already.
std::string WithReferrer(const std::string& url, const std::string& medium, const std::string& source);

}  // namespace game
