/*
 * Decides which currency buys a unit of each level and at what price, and keeps the price and
 * earnings factors up to date. The highest level discovered splits the levels into coin, diamond
 * and locked ranges, and the shop price and instant buy follow these borders. Purchase counts and
 * factors are kept in the saved state, base prices in the definition, which the remote patch may
 * change later. Counts are stored before the price signals go out, so that listeners read the new
 * price.
 */
#include <algorithm>

#include "game/model/economy/economy.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {

namespace {

// Keeps the price factor at 0.1 or more, however many discounts add up.
constexpr float MaxUnitDiscount = 0.9f;
constexpr double SlotsEarningsAfterReset = 20;

// The request belongs to the definition: the economy may have been dropped by the time that it is answered.
void RequestRemotePatch(const Ref<EconomyDefinition>& definition) {
    // An answer without a value leaves the tables as they are.
    const auto apply = [definition](const RemoteConfigValue& value) {
        if (value.HasValue()) definition->Apply(value.TypedValue<RemoteEconomyDefinition>());
    };
    RemoteConfigFetcher::GetValue("economy_definition", {definition, apply});
}

}  // namespace

Economy::Economy(std::shared_ptr<EconomyDefinition> definition, std::shared_ptr<EconomyStateSO> state,
                 CurrencyID primaryCurrency, CurrencyID rareCurrency, CurrencyID specialCurrency)
    : PrimaryCurrency(primaryCurrency),
      RareCurrency(rareCurrency),
      SpecialCurrency(specialCurrency),
      _definition(std::move(definition)),
      _state(std::move(state)) {
    // Reads the member, because the parameter of nearly the same name has been moved from and is
    // null by now.
    if (_definition->IsMainEconomy) RequestRemotePatch(*_definition);
}

// Neither record ever falls here: a level below both leaves them as they were.
void Economy::SetCurrentLastUnitLevelDiscovered(int level) {
    _state->SetCurrentLastUnitLevelDiscovered(std::max(level, CurrentLastUnitLevelDiscovered()));
    SetLifetimeLastUnitLevelDiscovered(level);
}

void Economy::SetLifetimeLastUnitLevelDiscovered(int level) {
    _state->SetLifetimeLastUnitLevelDiscovered(std::max(level, LifetimeLastUnitLevelDiscovered()));
}

void Economy::SetHighestLifetimeSlotsEarnings(double earnings) {
    _state->SetHighestLifetimeSlotsEarnings(std::max(earnings, HighestLifetimeSlotsEarnings()));
}

void Economy::ResetHighestLifetimeSlotsEarnings() {
    // Written straight to the state, since the setter above would keep a higher record.
    _state->SetHighestLifetimeSlotsEarnings(SlotsEarningsAfterReset);
}

int Economy::SumOfLockedAndDiamondItems() const {
    return _definition->GetNumberOfItemsForDiamonds() + _definition->GetNumberOfItemsLockedForBuy();
}

// With 2 locked and 2 diamond levels, discovering level 10 locks 9 and 10. Up to a discovered
// level of 4, only the newest level is locked, which leaves more of the few levels for sale.
int Economy::LevelOfFirstItemLockedForBuy() const {
    const int discovered = CurrentLastUnitLevelDiscovered();
    if (discovered <= SumOfLockedAndDiamondItems()) return discovered;
    return discovered - _definition->GetNumberOfItemsLockedForBuy() + 1;
}

// The floor of 2 keeps level 1 on sale for coins even at the very start. In the example of level
// 10, diamonds buy levels 7 and 8.
int Economy::LevelOfFirstItemForDiamonds() const {
    return std::max(2, LevelOfFirstItemLockedForBuy() - _definition->GetNumberOfItemsForDiamonds());
}

// The coin test must come first: at the start level 1 is also the first locked level, and would
// otherwise have no price.
CurrencyAmount Economy::GetUnitShopPrice(int level) const {
    if (level < LevelOfFirstItemForDiamonds()) return GetUnitCoinPrice(level);
    if (level < LevelOfFirstItemLockedForBuy()) return GetUnitDiamondPrice(level);
    return {};
}

CurrencyAmount Economy::CoinPriceAfter(int level, int unitsBought) const {
    return {PrimaryCurrency, _state->UnitPriceMod() * _definition->GetCurrentUnitCost(level, unitsBought)};
}

// The count covers diamond purchases of all levels together, so each one raises the price of every
// diamond unit. At a growth of 0.01, 20 purchases turn a base price of 50 into 60.
CurrencyAmount Economy::GetUnitDiamondPrice(int level) const {
    const auto bought = static_cast<float>(_state->NumUnitsBoughtWithDiamonds());
    const auto basePrice = static_cast<float>(_definition->GetUnitDiamondPrice(level));
    const float price = (_definition->DiamondPriceGrowthPerUnit() * bought + 1) * basePrice;
    return {RareCurrency, RoundToEven(price)};
}

void Economy::IncrementNumUnitsBought(int level) {
    _state->IncrementNumUnitsBought(level);
    GetUnitDefinition(level).OnPriceChanged.Dispatch();
}

void Economy::IncrementNumUnitsBoughtWithDiamonds() {
    _state->RecordUnitBoughtWithDiamonds();
    // The shared count moves the price of the whole diamond range, not only of the level just
    // bought.
    for (int level = LevelOfFirstItemForDiamonds(); level < LevelOfFirstItemLockedForBuy(); ++level) {
        GetUnitDefinition(level).OnPriceChanged.Dispatch();
    }
}

void Economy::ResetUnitsBoughtRecord() {
    // By index: a listener that asks for a price may grow the list.
    for (int level = 1; level <= std::ssize(_state->UnitsBought); ++level) {
        // Cleared before the signal, so the listener sees this level's price without purchases.
        // Levels further up may still hold their old counts at that moment.
        _state->UnitsBought[level - 1] = 0;
        GetUnitDefinition(level).OnPriceChanged.Dispatch();
    }
}

int Economy::GetInstantBuyUnitLevel(double haveCoins) const {
    if (_definition->IsInstantButtonAutoLvl) return GetBestAffordableUnitLevel(haveCoins);
    return GetUnitDefinition(CurrentLastUnitLevelDiscovered()).InstantBuyUnitLevel;
}

// Prices need not rise with the level, so every level up to the highest is tried. The last
// affordable one wins; if there is none, the cheapest does, so the caller must still compare the
// price with the coins. Prices of 10, 25 and 20 give level 3 for 22 coins and level 1 for 5.
int Economy::GetBestAffordableUnitLevel(double forCoins) const {
    const int listedLevel = GetUnitDefinition(CurrentLastUnitLevelDiscovered()).InstantBuyUnitLevel;
    const int highest = _definition->IsInstantButtonLimited ? listedLevel : LevelOfFirstItemForDiamonds() - 1;

    int best = 1;
    double bestPrice = GetUnitCoinPrice(best).Value;
    for (int level = 2; level <= highest; ++level) {
        const double price = GetUnitCoinPrice(level).Value;
        if (price <= forCoins || price < bestPrice) {
            best = level;
            bestPrice = price;
        }
    }
    return best;
}

void Economy::UpdateUnitPrice() {
    const auto bought = static_cast<float>(GetUpgradeValue(UpgradeType::Discount));
    const float discount = bought + std::max(0.0f, PrestigeUnitPriceDiscountUpgrade());
    // Discounts add up before the cap: 0.3 and 0.7 make 1.0, which is cut to 0.9 and stored as a
    // factor of 0.1.
    _state->SetUnitPriceMod(1 - std::clamp(discount, 0.0f, MaxUnitDiscount));
}

void Economy::UpdateEarnings() {
    const float bought = 1 + static_cast<float>(GetUpgradeValue(UpgradeType::Track));
    // The bonuses are added, not multiplied: 0.5 and 0.25 give 1.75. A negative prestige value
    // counts as 0.
    _state->SetEarningsMod(bought + std::max(0.0f, PrestigeEarningsPercentageUpgrade()));
    SignalOnUpdateEarnings.Dispatch();
}

double Economy::CurrentScrapConversionRate() const {
    // An exchange value of 0.2 lowers a rate of 10000 to 8000.
    return BaseScrapConversionRate() * (1 - GetUpgradeValue(WorkshopUpgradeType::Exchange));
}

}  // namespace game
