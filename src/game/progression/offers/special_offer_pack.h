#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

// One rung of the ladder of timed offers: a product of the store, whose id it carries, and what it gives.
struct SpecialOfferRewardPack {
    void Describe(Fields& f);
    void CheckRemote() const;

    // The discount that is shown. The price before it is worked out from it, so it stays below 100.
    int Discount() const;
    // Purchases of the pack, leaving out one whose content is being handed over right now.
    int GetNumTimesBought() const;
    // 0 for a pack never bought, -1 after one purchase, -2 after more.
    int UnitLevelOffset() const;
    // The level of the unit that the pack gives in this run.
    int UnitLevel() const;
    // The player has discovered the unit level that it asks for, and the store sells it.
    bool IsConditionsMet() const;
    // A unit, diamonds, golden boxes and, if it says so, no more adverts. Each is written to disk before this returns.
    void GrantContent() const;
    std::map<std::string, double> GetRewardsForAnalytics() const;

    std::string ID;
    int ShowAfterUnitLvlUnlocked = 8;
    double HourDuration = 1.0;
    int PercentDiscount = 75;
    double Diamonds = 100;
    int NumGoldenBoxes = 8;
    bool HasAdAway = true;
};

struct SpecialOfferSharedParams {
    void Describe(Fields& f);

    // From the last offer shown to the earliest start of the next.
    double MinDelayHours = 0.08;
    // From the last time a running pack was shown to the next time it pops up by itself.
    double MinShowDelayHours = 6;
};

// The ladder of packs, lowest rung first, and the delays between them. The remote key special_offers replaces it.
struct SpecialOffersConfig {
    void Describe(Fields& f);
    void CheckRemote() const;

    SpecialOfferSharedParams SharedParameters;
    std::vector<SpecialOfferRewardPack> SpecialOffers;
};

// The store's price of a pack and the one before its discount, as the player reads them.
struct SpecialOfferPrices {
    std::string Discounted;
    std::string Original;
};

// The price before the discount: the price scaled up by it, rounded to a whole unit (halves to even), less one cent,
// and never below the price. All in whole cents.
long long OriginalPriceCents(long long priceCents, int discount);
SpecialOfferPrices FormatOfferPrices(double price, const std::string& currencyCode, int discount);

}  // namespace game
