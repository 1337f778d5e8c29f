/*
 * Translates currencies to and from the texts of the wallet file, and merges and prints amounts.
 * Both translations read one table whose positions are the enum values, so an entry may move only
 * together with its enumerator.
 */
#include "game/model/wallet/currency_amount.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/fields.h"

namespace game {

namespace {

// Indexed by CurrencyID.
constexpr auto SaveIDs = std::to_array<std::string_view>(
    {"$$$", "Coin", "Diamond", "HexCoin", "XP", "NeonCoin", "NeonHexCoin", "PrestigeGoldBar", "TownTools", "TownKeys"});
// A currency added without its text stops the build here; a wrong order does not.
static_assert(SaveIDs.size() == Enumerators<CurrencyID>.size());

}  // namespace

std::optional<std::string_view> CurrencyUtils::IDToSaveID(CurrencyID id) {
    if (id == CurrencyID::Undefined) return std::nullopt;
    return SaveIDs.at(static_cast<std::size_t>(id));
}

CurrencyID CurrencyUtils::SaveIDtoID(std::string_view saveID) {
    // The position is the ID: "Diamond" at 2 gives Diamonds, and "$$$" at 0 gives Undefined.
    const auto found = std::ranges::find(SaveIDs, saveID);
    return found != SaveIDs.end() ? static_cast<CurrencyID>(found - SaveIDs.begin()) : CurrencyID::Undefined;
}

void CurrencyAmount::AddCurrencyAmount(std::vector<CurrencyAmount>& list, const CurrencyAmount& amount) {
    // Written as a negation so that NaN is dropped along with zero and negative amounts.
    if (!(amount.Value > 0)) return;
    const auto entry = std::ranges::find(list, amount.ID, &CurrencyAmount::ID);
    if (entry != list.end()) {
        entry->Value += amount.Value;
    } else {
        list.push_back(amount);
    }
}

void CurrencyAmount::Describe(Fields& f) {
    f("ID", ID)("Value", Value);
}

std::string CurrencyAmount::ToCustomString() const {
    return fmt::format("{}:{}", EnumName(ID), Value);
}

}  // namespace game
