/*
 * Looks up, sells and resets the shop and workshop upgrades, and adds to the prestige upgrades
 * that towns grant. Rows come from the definition and levels from this economy's state, while
 * prestige values sit in the town state reached through GlobalData. The setters store first and
 * then call the update of earnings, unit price or speed that depends on the change. Purchases go
 * through those setters and announce the new level afterwards.
 */
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/town/town_state_so.h"
#include "game/model/town/town_world_definition.h"
#include "game/model/wallet/currency.h"

namespace game {

namespace {

// Seconds and diamonds are counted in whole numbers; the other bonuses are fractions.
float InStepsOf(PrestigeUpgradeType type, float value) {
    using enum PrestigeUpgradeType;
    // A TurboTime value of 12.6 becomes 13, while a Speed value of 12.6 stays as it is.
    const bool isCounted = type == Autoplay || type == TurboTime || type == FreeDiamondsBonusAmount;
    return isCounted ? static_cast<float>(RoundToEven(value)) : value;
}

}  // namespace

void Economy::SetUpgradeLevel(UpgradeType type, int level) {
    _state->SetUpgradeLevel(type, level);
    // Level 0 is stored without an update. ResetShortTermUpgrades counts on this and updates once
    // at its end; any other caller that sets 0 has to run the updates itself.
    if (level <= 0) return;
    if (type == UpgradeType::Track) UpdateEarnings();
    if (type == UpgradeType::Discount) UpdateUnitPrice();
}

// The level comes first here, but second in GetUpgradePrice and SetUpgradeLevel. The result may be
// null, which callers take to mean that the level has no row.
const UpgradesData* Economy::GetUpgradeDefinition(int level, UpgradeType type) const {
    return _definition->GetUpgradeDefinition(level, type);
}

const UpgradeTypeDefinition* Economy::GetUpgradeTypeDefinition(UpgradeType type) const {
    return _definition->GetUpgradeTypeDefinition(type);
}

int Economy::GetUpgradesDefinitionCountOfType(UpgradeType type) const {
    return static_cast<int>(std::ranges::count(GetUpgradeDefinitions(), type, &UpgradesData::Type));
}

double Economy::GetUpgradeValue(UpgradeType type) const {
    const UpgradesData* row = GetUpgradeDefinition(GetUpgradeLevelByType(type), type);
    // The row holds the whole effect, so lower levels are not added up. A level without a row
    // gives no bonus.
    return row ? row->Value : 0;
}

CurrencyAmount Economy::GetUpgradePrice(UpgradeType type, int level) const {
    const UpgradesData* row = GetUpgradeDefinition(level, type);
    // A missing row has no price to quote, so this throws where GetUpgradeValue returns 0.
    // PurchaseUpgrade asks for the current level plus one; if that has no row, the exception
    // leaves it before anything is spent.
    if (!row) throw std::out_of_range(fmt::format("Upgrade {} level {} is not defined.", EnumName(type), level));
    return {SpecialCurrency, row->Price()};
}

PurchaseUpgradeResult Economy::PurchaseUpgrade(UpgradeType type) {
    const int level = GetUpgradeLevelByType(type) + 1;
    // The discount is a fraction: 0.2 turns a price of 500 into 400.
    const CurrencyAmount cost = GetUpgradePrice(type, level) * (1 - PrestigeUpgradesDiscountUpgrade());
    if (!Currency::Instance()->HasEnoughCurrency(cost)) return PurchaseUpgradeResult::InsufficientFunds;

    Currency::Instance()->SpendCurrency(cost, true);
    // The level is stored before the signal and the event go out, so a listener that asks for it
    // gets the new one.
    SetUpgradeLevel(type, level);
    SignalOnShopUpgradePurchased.Dispatch(type, level);
    TavrinGame::Trigger(EventShopUpgradePurchased{.UpgradeType = type, .Level = level});
    return PurchaseUpgradeResult::Success;
}

void Economy::SetWorkshopUpgradeLevel(WorkshopUpgradeType type, int level) {
    _state->SetUpgradeLevel(type, level);
    // As with the shop upgrades, level 0 is stored without an update.
    if (level > 0 && type == WorkshopUpgradeType::Speed) UpdateSpeed();
}

const WorkshopUpgradeData* Economy::GetWorkshopUpgradeDefinition(int level, WorkshopUpgradeType type) const {
    return _definition->GetWorkshopDefinition(level, type);
}

const WorkshopUpgradeTypeDefinition* Economy::GetWorkshopUpgradeTypeDefinition(WorkshopUpgradeType type) const {
    return _definition->GetUpgradeTypeDefinition(type);
}

double Economy::GetUpgradeValue(WorkshopUpgradeType type) const {
    const WorkshopUpgradeData* row = GetWorkshopUpgradeDefinition(GetUpgradeLevelByType(type), type);
    return row ? static_cast<double>(row->Value) : 0;
}

// Nothing is charged here: the units that the row names in CostLevel and CostNum are neither
// checked nor taken, so payment is up to the caller. The result is always Success.
PurchaseUpgradeResult Economy::PurchaseWorkshopUpgrade(WorkshopUpgradeType type) {
    const int level = GetUpgradeLevelByType(type) + 1;
    SetWorkshopUpgradeLevel(type, level);
    TavrinGame::Trigger(EventWorkshopUpgradePurchased{.UpgradeType = type, .Level = level});
    return PurchaseUpgradeResult::Success;
}

// Prestige upgrades are untouched, since they are not part of this economy's state.
void Economy::ResetShortTermUpgrades() {
    for (const Enumerator& type : Enumerators<UpgradeType>) SetUpgradeLevel(static_cast<UpgradeType>(type.Number), 0);
    for (const Enumerator& type : Enumerators<WorkshopUpgradeType>) {
        SetWorkshopUpgradeLevel(static_cast<WorkshopUpgradeType>(type.Number), 0);
    }
    // These run once, after both loops, because the setters skip their updates at level 0.
    UpdateUnitPrice();
    UpdateEarnings();
    UpdateSpeed();
}

float Economy::PrestigeUpgrade(PrestigeUpgradeType type) const {
    return GlobalData::TownState()->PrestigeUpgradeValue(type);
}

void Economy::SetPrestigeUpgrade(PrestigeUpgradeType type, float value) {
    GlobalData::TownState()->SetPrestigeUpgradeValue(type, value);
    if (type == Bonus::EarningsPercentage) UpdateEarnings();
    if (type == Bonus::UnitPriceDiscount) UpdateUnitPrice();
    if (type == Bonus::Speed) UpdateSpeed();
}

// The value in whole steps for the counted types. PrestigeUpgrade gives the stored value without
// rounding.
float Economy::GetPrestigeUpgradeValue(PrestigeUpgradeType type) const {
    return InStepsOf(type, PrestigeUpgrade(type));
}

bool Economy::HasPrestigeUpgradeAlreadyReachedMaxAmount(const TownDefinition& town) const {
    // Compares the stepped value: a stored Autoplay value of 9.6 counts as 10 and meets a limit of
    // 10. A town without a limit never reaches it.
    return town.HasUpgradeLimit && GetPrestigeUpgradeValue(town.UpgradeType) >= town.UpgradeAmountLimit;
}

void Economy::AddToPrestigeUpgradeValue(const TownDefinition& town, bool afterCompletion) {
    const PrestigeUpgradeType type = town.UpgradeType;
    // Stays 0 if the limit was already reached. The event is still raised then, with NewValue 0
    // and the flag set.
    float newValue = 0;
    if (!HasPrestigeUpgradeAlreadyReachedMaxAmount(town)) {
        const float grant = afterCompletion ? town.AfterCompletationUpgradeValueToAdd : town.UpgradeValueToAdd;
        // The grant is rounded, not the sum. With 9 stored, a limit of 10 and a TurboTime grant of
        // 2.6, the sum is 9 + 3 = 12 and is cut to 10.
        newValue = PrestigeUpgrade(type) + InStepsOf(type, grant);
        if (town.HasUpgradeLimit) newValue = std::min(newValue, town.UpgradeAmountLimit);
        SetPrestigeUpgrade(type, newValue);
    }
    // Asked again after the change, so the grant that just filled the limit is reported as having
    // done so.
    const bool reachedLimit = HasPrestigeUpgradeAlreadyReachedMaxAmount(town);
    TavrinGame::Trigger(EventOnPrestigeUpgradeValueChanged{
        .UpgradeType = type, .NewValue = newValue, .UpgradeReachedMaxAmount = reachedLimit});
}

}  // namespace game
