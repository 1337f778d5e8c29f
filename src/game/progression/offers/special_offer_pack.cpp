/*
 * Works out what a pack of the timed offers gives, and the price it appears to have been cut from.
 * How often the pack was bought, read from the app data, sets how far its unit lies below the
 * player's best; the grant and the analytics both go through that one count, so that they agree.
 * Handing over claims the rewards first and then forces the saves. The two price functions at the
 * end work on their arguments alone.
 */
#include "game/progression/offers/special_offer_pack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "framework/core/root/game.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/records/slots_so.h"
#include "game/model/remote/remote_config_value.h"
#include "game/model/wallet/currency.h"
#include "game/progression/rewards/rewards.h"
#include "services/adverts/ads_manager.h"
#include "services/store/store.h"

namespace game {
namespace {

// A purchase this recent is the one whose content is being handed over.
constexpr double GrantSeconds = 90;
constexpr int MostUnitLevelsBelow = 2;

}  // namespace

void SpecialOfferRewardPack::Describe(Fields& f) {
    f.Required("id", ID)("rq_unit_lvl", ShowAfterUnitLvlUnlocked)("hrs", HourDuration)("discount", PercentDiscount);
    f("dm", Diamonds)("boxes", NumGoldenBoxes)("ad_away", HasAdAway);
}

void SpecialOfferRewardPack::CheckRemote() const {
    // PercentDiscount is not among the amounts tested: Discount() and OriginalPriceCents() each
    // clamp it to 0 to 99.
    RequireAmounts(HourDuration, Diamonds, NumGoldenBoxes);
}

int SpecialOfferRewardPack::Discount() const {
    return std::clamp(PercentDiscount, 0, 99);
}

int SpecialOfferRewardPack::GetNumTimesBought() const {
    const AppDataSO& appData = *GlobalData::AppData();
    const int bought = appData.GetNumTimesSpecialOfferBought(ID);
    const auto last = appData.TryGetSpecialOfferLastBoughtTime(ID);
    // OnPurchaseEnded() grants first, registers the purchase afterwards and then asks for the
    // analytics. Leaving the fresh purchase out gives both the same count: on a first purchase 0
    // before it is registered, and 1 - 1 = 0 just after.
    const bool isBeingGranted = last && bought > 0 && (Time::LocalNow() - *last).TotalSeconds() < GrantSeconds;
    return isBeingGranted ? bought - 1 : bought;
}

int SpecialOfferRewardPack::UnitLevelOffset() const {
    return -std::min(GetNumTimesBought(), MostUnitLevelsBelow);
}

int SpecialOfferRewardPack::UnitLevel() const {
    const Ref<GameMode> mode = GameMode::Current();
    const auto economy = mode ? mode->Economy() : nullptr;
    // Without a mode or its economy the best level counts as 1. A best level of 12 and five
    // earlier purchases give 12 - 2 = 10.
    const int best = economy ? economy->CurrentLastUnitLevelDiscovered() : 1;
    return best + UnitLevelOffset();
}

bool SpecialOfferRewardPack::IsConditionsMet() const {
    const Ref<GameMode> mode = GameMode::Current();
    const auto economy = mode ? mode->Economy() : nullptr;
    // Judged by the lifetime level, not by the current one that UnitLevel() builds on.
    if (!economy || economy->LifetimeLastUnitLevelDiscovered() < ShowAfterUnitLvlUnlocked) return false;
    const Ref<IStore> store = AGame::Service<IStore>();
    return store && store->FindProduct(ID);
}

void SpecialOfferRewardPack::GrantContent() const {
    // What cannot be granted (no room for the unit) does not hold back the rest.
    RewardFactory::BuildReward(RewardType::Unit, UnitLevelOffset(), SpriteSize::Huge)->TryClaim(true);
    RewardFactory::BuildReward(RewardType::Diamonds, Diamonds, SpriteSize::Large)->TryClaim(true);
    RewardFactory::BuildReward(RewardType::Cars, NumGoldenBoxes, SpriteSize::Large)->TryClaim(true);

    AppDataSO& appData = *GlobalData::AppData();
    if (HasAdAway) {
        // The app data keeps this even when there is no adverts manager to be told.
        appData.SetHasRemoveAds(true);
        const Ref<IAds> ads = AGame::Service<IAds>();
        if (const Ref<AAdsManager> adverts = ads ? ads.As<AAdsManager>() : nullptr) {
            adverts->SetHasRemoveAds(true);
            adverts->HideBanner(BannerPosition::All);
            adverts->DestroyBanner();
        }
    }

    // Paid for with real money: none of it may wait for the usual saving times.
    Currency::Instance()->Save(DirtyFlag::Immediate);
    if (const Ref<GameMode> mode = GameMode::Current()) mode->SaveData()->Slots()->SetDirty(DirtyFlag::Immediate);
    appData.SetDirty(DirtyFlag::Immediate);
}

std::map<std::string, double> SpecialOfferRewardPack::GetRewardsForAnalytics() const {
    return {{"unitLvl", UnitLevel()}, {"adRemove", HasAdAway ? 1 : 0}, {"gems", Diamonds}, {"goldBox", NumGoldenBoxes}};
}

void SpecialOfferSharedParams::Describe(Fields& f) {
    f("min_delay_hrs", MinDelayHours)("min_show_delay_hrs", MinShowDelayHours);
}

void SpecialOffersConfig::Describe(Fields& f) {
    f("shared", SharedParameters)("offers_v2", SpecialOffers);
}

void SpecialOffersConfig::CheckRemote() const {
    RequireAmounts(SharedParameters.MinDelayHours, SharedParameters.MinShowDelayHours);
    for (const SpecialOfferRewardPack& pack : SpecialOffers) pack.CheckRemote();
}

long long OriginalPriceCents(long long priceCents, int discount) {
    // The clamp keeps the divisor from 1 to 100. For 499 cents at 75 percent it is 25: 499 / 25 is
    // 19, rest 24, and 48 > 25 rounds up to 20 units, so the result is 1999.
    const long long divisor = 100 - std::clamp(discount, 0, 99);
    // priceCents / divisor is the scaled-up price in whole units; round it, halves to even.
    long long units = priceCents / divisor;
    const long long twiceRest = 2 * (priceCents % divisor);
    if (twiceRest > divisor || (twiceRest == divisor && units % 2 == 1)) ++units;
    // With no discount, 120 cents round to 1 unit and so to 99, which is below the price itself;
    // the maximum gives 120 back.
    return std::max(priceCents, units * 100 - 1);
}

SpecialOfferPrices FormatOfferPrices(double price, const std::string& currencyCode, int discount) {
    // Rounded, not cut off: 19.99 * 100 falls just short of 1999 as a double, and a plain cast
    // would lose a cent.
    const long long cents = std::llround(price * 100);
    return {FormatMoney(cents, currencyCode), FormatMoney(OriginalPriceCents(cents, discount), currencyCode)};
}

}  // namespace game
