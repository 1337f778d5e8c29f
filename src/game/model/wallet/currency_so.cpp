/*
 * Lists the wallet file's fields: the items, each with its ID and Value.
 */
#include "game/model/wallet/currency_so.h"

#include "engine/core/fields.h"

namespace game {

void CurrencyItem::Describe(Fields& f) {
    f("ID", ID)("Value", Value);
}

void CurrencySO::Describe(Fields& f) {
    f("Items", Items);
}

}  // namespace game
