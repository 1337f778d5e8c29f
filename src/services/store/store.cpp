#include "services/store/store.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/fields.h"

namespace services {
namespace {

struct CurrencySign {
    std::string_view Code;
    std::string_view Symbol;
    bool SymbolFirst;
    char DecimalSeparator;
};

constexpr std::array CurrencySigns{
    CurrencySign{"USD", "$", true, '.'},   CurrencySign{"EUR", "€", false, ','}, CurrencySign{"GBP", "£", true, '.'},
    CurrencySign{"CAD", "CA$", true, '.'}, CurrencySign{"AUD", "A$", true, '.'}, CurrencySign{"MXN", "MX$", true, '.'},
};

}  // namespace

std::string FormatMoney(long long cents, std::string_view currencyCode) {
    const char* sign = cents < 0 ? "-" : "";
    const long long whole = std::llabs(cents) / 100;
    const long long fraction = std::llabs(cents) % 100;
    const auto known = std::ranges::find(CurrencySigns, currencyCode, &CurrencySign::Code);
    if (known == CurrencySigns.end()) return fmt::format("{}{}.{:02} {}", sign, whole, fraction, currencyCode);

    const std::string number = fmt::format("{}{}{}{:02}", sign, whole, known->DecimalSeparator, fraction);
    return known->SymbolFirst ? fmt::format("{}{}", known->Symbol, number)
                              : fmt::format("{} {}", number, known->Symbol);
}

void StoreProduct::Describe(Fields& f) {
    f.Required("ID", ID).Required("Price", Price).Required("CurrencyCode", CurrencyCode);
}

std::string StoreProduct::PriceText() const {
    return fmt::format("{:.2f} {}", Price, CurrencyCode);
}

}  // namespace services
