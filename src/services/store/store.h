#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "services/prelude.h"

namespace services {

// Something that is sold for real money.
struct StoreProduct {
    void Describe(Fields& f);
    // "4.99 USD"
    std::string PriceText() const;

    std::string ID;
    double Price = 0;
    std::string CurrencyCode;
};

// "$4.99" or "4,99 €" for the currencies that the game knows a symbol for, "4.99 XYZ" for any other.
std::string FormatMoney(long long cents, std::string_view currencyCode);

enum class StoreResult { Purchased, Cancelled, Failed };

// The platform's store: AGame::Service<IStore>(). It takes the money; handing over the goods is up to the game.
class IStore {
public:
    virtual ~IStore() = default;

    // Null for a product that is not on sale.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    // Asks the player to pay. False, and no answer follows, while another purchase is under way.
    virtual bool Purchase(const std::string& id) = 0;

    // The product's id and what came of it: once for each purchase, and never inside the call that began it.
    Signal<const std::string&, StoreResult> OnPurchaseEnded;
};

}  // namespace services
