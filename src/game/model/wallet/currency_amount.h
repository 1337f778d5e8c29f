#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "game/prelude.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(CurrencyID, Undefined, Coins, Diamonds, UpgCoins, XP, EventCoins, EventUpgCoins,
                        PrestigeGoldBars, TownTools, TownKeys)

// The texts under which the wallet file keeps the currencies.
class CurrencyUtils {
public:
    // Nothing for Undefined.
    static std::optional<std::string_view> IDToSaveID(CurrencyID id);
    // Undefined for an unknown text.
    static CurrencyID SaveIDtoID(std::string_view saveID);
};

// So much of one currency: a price, a reward or a gain.
struct CurrencyAmount {
    CurrencyID ID = CurrencyID::Undefined;
    double Value = 0;

    // Adds a positive amount to the list's entry of that currency, or appends one.
    static void AddCurrencyAmount(std::vector<CurrencyAmount>& list, const CurrencyAmount& amount);

    void Describe(Fields& f);
    // "Coins:12.5"
    std::string ToCustomString() const;

    CurrencyAmount operator*(double scalar) const { return {ID, Value * scalar}; }
    bool operator==(const CurrencyAmount&) const = default;
};

}  // namespace game
