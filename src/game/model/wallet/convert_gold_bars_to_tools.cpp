/*
 * Waits until the wallet is built, swaps its gold bars for a capped number of tools, then destroys
 * its own object.
 */
#include "game/model/wallet/convert_gold_bars_to_tools.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"
#include "game/model/wallet/currency.h"

namespace game {

REGISTER_TYPE(ConvertGoldBarsToTools);

Routine ConvertGoldBarsToTools::Convert() {
    co_await Until([] { return Currency::Instance()->IsBuilt(); });

    Currency& wallet = *Currency::Instance();
    if (const double bars = wallet.GetCurrency(CurrencyID::PrestigeGoldBars); bars > 0) {
        wallet.AddCurrency(CurrencyID::TownTools, RoundToEven(std::min(bars * ConversionRate, MaxTools)));
        // This save also covers the tools added just above, which were added without one.
        wallet.SetCurrency(CurrencyID::PrestigeGoldBars, 0, true);
    }
    Object().Destroy();
}

}  // namespace game
