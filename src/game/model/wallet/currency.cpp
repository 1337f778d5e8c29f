/*
 * Holds the currency amounts in memory and copies them into the save record on request. Initialize
 * starts the load, and its callback InitCurrency builds _safeItems in step with the record, then
 * sets _isBuilt, which opens the wallet to reads and changes. Adding, spending and setting all end
 * in Change, which stores the amount, saves if asked and then signals. Displayed amounts take a
 * separate path and are not saved, so a counter lags behind the real amount until a display method
 * moves it.
 */
#include "game/model/wallet/currency.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/fields.h"
#include "game/model/rewards/conditional_reward.h"

namespace game {

namespace {

// Compares before adding, so the sum cannot overflow to infinity: with the largest double held,
// adding 1 changes nothing. There is no lower limit, and 5 plus -8 gives -3.
double SaturatingSum(double held, double amount) {
    constexpr double Largest = std::numeric_limits<double>::max();
    return amount >= Largest - held ? Largest : held + amount;
}

// Null entries are skipped before the predicate sees them, and the first match in list order wins.
template <class T, class Predicate>
std::shared_ptr<T> FirstWhere(const std::vector<std::shared_ptr<T>>& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry && matches(*entry); });
    return found != list.end() ? *found : nullptr;
}

}  // namespace

void Currency::Describe(Fields& f) {
    f("SetAsMainInstance", SetAsMainInstance)("Definitions", Definitions);
    f("CurrencyMultiRewards", _currencyMultiRewards);
}

void Currency::Initialize() {
    if (SetAsMainInstance) SetMainInstance();
    _currencyDS = std::make_unique<SaveFile<CurrencySO>>(GetDataStorageSaveName());
    _currencyDS->LoadAsync({this, &Currency::InitCurrency});
}

void Currency::InitCurrency() {
    std::vector<CurrencyItem>& saved = _currencyDS->Data()->Items;
    for (CurrencyItem& item : saved) {
        // A negative amount or NaN fails the comparison and becomes 0, while infinity is cut to
        // the largest double.
        item.Value = item.Value > 0 ? SaturatingSum(0, item.Value) : 0;
        _safeItems.push_back({CurrencyUtils::SaveIDtoID(item.ID), item.Value, item.Value});
    }
    if (Definitions) {
        for (const auto& definition : Definitions->List) {
            // A currency already in the record keeps its saved amount, even if that is 0; only a
            // missing one gets its default.
            if (FindItem(definition->ID)) continue;
            const auto amount = static_cast<double>(GetDefaultValue(*definition));
            _safeItems.push_back({definition->ID, amount, amount});
            saved.push_back({std::string(CurrencyUtils::IDToSaveID(definition->ID).value()), amount});
        }
    }
    _isBuilt = true;
}

void Currency::Save(DirtyFlag dirtyFlag) {
    if (!_isBuilt) return;
    std::vector<CurrencyItem>& saved = _currencyDS->Data()->Items;
    // Amounts and record items are paired by index alone, so InitCurrency must append to both
    // lists together and in the same order.
    if (saved.size() != _safeItems.size()) throw std::logic_error("Wrong item count!");
    for (std::size_t i = 0; i < saved.size(); ++i) saved[i].Value = _safeItems[i].Value;
    _currencyDS->SetDirty(dirtyFlag);
}

// The pointer goes into _safeItems, which grows only while InitCurrency runs. Undefined never
// matches, so the items of unknown currencies cannot be read or changed through an id.
const Currency::CurrencySafeItem* Currency::FindItem(CurrencyID id) const {
    const auto found = std::ranges::find(_safeItems, id, &CurrencySafeItem::ID);
    return id != CurrencyID::Undefined && found != _safeItems.end() ? &*found : nullptr;
}

const Currency::CurrencySafeItem& Currency::Item(CurrencyID id) const {
    const CurrencySafeItem* item = FindItem(id);
    if (!item) throw std::invalid_argument(fmt::format("Currency with ID {} not available", EnumName(id)));
    return *item;
}

Currency::CurrencySafeItem& Currency::Item(CurrencyID id) {
    return const_cast<CurrencySafeItem&>(std::as_const(*this).Item(id));
}

double Currency::GetCurrency(CurrencyID id) const {
    return _isBuilt ? static_cast<double>(Item(id).Value) : 0;
}

double Currency::AmountOrMissing(CurrencyID id) const {
    return _isBuilt && !FindItem(id) ? -1 : GetCurrency(id);
}

// The amount is stored, and the save requested, before the signals go out, so a listener that
// reads the wallet finds the new amount. DisplayValue stays as it was.
void Currency::Change(CurrencyID id, double newAmount, double change, Vec3 position, bool save) {
    if (!_isBuilt) return;
    Item(id).Value = newAmount;
    if (save) Save(DirtyFlag::OnEndOfFrame);

    SignalOnCurrencyChange.Dispatch(id, newAmount, change, position);
    if (id == CurrencyID::Coins) SignalOnCoinsChange.Dispatch(newAmount, change, position);
    if (id == CurrencyID::Diamonds) SignalOnDiamondsChange.Dispatch(newAmount, change, position);
    if (id == CurrencyID::TownTools) SignalOnTownToolsChange.Dispatch(newAmount, change, position);
}

void Currency::AddCurrency(CurrencyID id, double amount, Vec3 position, bool save) {
    // The floor does not alter the reported change: with 5 held, adding -8 leaves 0 but signals
    // -8.
    Change(id, std::max(0.0, SaturatingSum(GetCurrency(id), amount)), amount, position, save);
}

void Currency::AddCurrency(const CurrencyAmount& amount, Vec3 position, bool save) {
    AddCurrency(amount.ID, amount.Value, position, save);
}

void Currency::AddCurrencies(std::span<const CurrencyAmount> amounts, bool save) {
    // Each amount is added and signalled without saving, so one save after the loop covers them
    // all.
    for (const CurrencyAmount& amount : amounts) AddCurrency(amount);
    if (save) Save(DirtyFlag::OnEndOfFrame);
}

void Currency::SpendCurrency(CurrencyID id, double amount, Vec3 position, bool save) {
    Change(id, std::max(0.0, GetCurrency(id) - amount), -amount, position, save);
}

void Currency::SpendCurrency(const CurrencyAmount& amount, Vec3 position, bool save) {
    SpendCurrency(amount.ID, amount.Value, position, save);
}

void Currency::SetCurrency(CurrencyID id, double amount, Vec3 position, bool save) {
    Change(id, amount, amount - GetCurrency(id), position, save);
}

void Currency::SetCoins(double amount, Vec3 position, bool save) {
    SetCurrency(CurrencyID::Coins, amount, position, save);
}

void Currency::SetDiamonds(double amount, Vec3 position, bool save) {
    SetCurrency(CurrencyID::Diamonds, amount, position, save);
}

void Currency::AddCoins(double amount, Vec3 position, bool save) {
    // Goes past the floor at 0 in AddCurrency: 5 coins and -8 leave -3. A negative amount that was
    // saved becomes 0 when InitCurrency next loads it.
    Change(CurrencyID::Coins, SaturatingSum(GetCurrency(CurrencyID::Coins), amount), amount, position, save);
}

void Currency::AddDiamonds(double amount, Vec3 position, bool save) {
    AddCurrency(CurrencyID::Diamonds, amount, position, save);
}

double Currency::GetDisplayValue(CurrencyID id) const {
    const CurrencySafeItem* item = FindItem(id);
    return item ? item->DisplayValue : 0;
}

void Currency::ChangeDisplayValue(CurrencyID id, double newAmount, double change) {
    if (!_isBuilt) return;
    Item(id).DisplayValue = newAmount;

    SignalOnCurrencyDisplayValueChange.Dispatch(id, newAmount, change);
    if (id == CurrencyID::Coins) SignalOnCoinsDisplayValueChange.Dispatch(newAmount, change);
    if (id == CurrencyID::Diamonds) SignalOnDiamondsDisplayValueChange.Dispatch(newAmount, change);
}

void Currency::SetCurrencyDisplayValue(CurrencyID id, double amount) {
    ChangeDisplayValue(id, amount, amount - GetDisplayValue(id));
}

void Currency::AddCurrencyDisplayValue(CurrencyID id, double amount) {
    ChangeDisplayValue(id, SaturatingSum(GetDisplayValue(id), amount), amount);
}

void Currency::RefreshDisplayValue(CurrencyID id) {
    const double real = GetCurrency(id);
    const double shown = GetDisplayValue(id);
    // Before the wallet is built both amounts read 0, so this returns before Item, which would
    // throw for the absent entry.
    if (real == shown) return;
    Item(id).DisplayValue = real;
    // Only the general signal reports a refresh; the separate coin and diamond display signals are
    // not sent here.
    SignalOnCurrencyDisplayValueChange.Dispatch(id, real, real - shown);
}

void Currency::RefreshAllDisplayValues() {
    for (const CurrencySafeItem& item : _safeItems) {
        // Item throws for Undefined, so the entries of unknown currencies have to be left out.
        if (item.ID != CurrencyID::Undefined) RefreshDisplayValue(item.ID);
    }
}

std::shared_ptr<CurrencyDefinition> Currency::GetCurrencyDefinition(CurrencyID id) const {
    if (!Definitions) return nullptr;
    return FirstWhere(Definitions->List, [&](const CurrencyDefinition& definition) { return definition.ID == id; });
}

// SpecialID is ignored here, so list order decides among rewards that share a RewardID.
std::shared_ptr<CurrencyMultiReward> Currency::GetFirstCurrencyMultiReward(std::string_view rewardID) const {
    return FirstWhere(_currencyMultiRewards, [&](const AMultiReward& reward) { return reward.RewardID == rewardID; });
}

std::shared_ptr<CurrencyMultiReward> Currency::GetCurrencyMultiReward(std::string_view rewardID,
                                                                      std::string_view specialID) const {
    return FirstWhere(_currencyMultiRewards, [&](const AMultiReward& reward) {
        return reward.RewardID == rewardID && reward.SpecialID == specialID;
    });
}

}  // namespace game
