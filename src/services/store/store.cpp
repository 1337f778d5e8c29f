#include "services/store/store.h"

#include <fmt/format.h>

#include "engine/core/fields.h"

namespace services {

void StoreProduct::Describe(Fields& f) {
    f.Required("ID", ID).Required("Price", Price).Required("CurrencyCode", CurrencyCode);
}

std::string StoreProduct::PriceText() const {
    return fmt::format("{:.2f} {}", Price, CurrencyCode);
}

}  // namespace services
