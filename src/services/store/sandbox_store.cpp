#include "services/store/sandbox_store.h"

#include <algorithm>
#include <utility>

#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "services/host.h"

namespace services {

REGISTER_TYPE(SandboxStore);
REGISTER_TYPE(SandboxSheetController);

void SandboxStore::Describe(Fields& f) {
    f.Required("Catalogue", _catalogue).Required("Sheet", _sheet)("Fails", _fails);
}

void SandboxStore::Check() const {
    for (const StoreProduct& product : _catalogue) {
        Require(FindProduct(product.ID) == &product, "a product is listed twice");
        Require(product.Price > 0 && product.CurrencyCode.size() == 3,
                "a product needs a price and a three-letter code");
    }
}

void SandboxStore::Start() {
    IHost::Current().GetRemoteFlag("store_fails", {this, [this](bool fails) { _fails = fails; }});
}

const StoreProduct* SandboxStore::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(_catalogue, id, &StoreProduct::ID);
    return found == _catalogue.end() ? nullptr : &*found;
}

bool SandboxStore::Purchase(const std::string& id) {
    if (_pendingProduct) return false;
    _pendingProduct = id;

    const StoreProduct* product = FindProduct(id);
    const bool isAsking =
        product && IHost::Current().OpenWindowOnRoot(_sheet, *product, {this, &SandboxStore::OnSheetClosed});
    if (!isAsking) StartRoutine(Answer(StoreResult::Failed));
    return true;
}

void SandboxStore::OnSheetClosed(const WindowReturnData& data) {
    const StoreResult payment = _fails ? StoreResult::Failed : StoreResult::Purchased;
    StartRoutine(Answer(data.Result.ValueOr(false) ? payment : StoreResult::Cancelled));
}

Routine SandboxStore::Answer(StoreResult result) {
    co_await NextFrame();
    if (const auto product = std::exchange(_pendingProduct, std::nullopt)) OnPurchaseEnded.Dispatch(*product, result);
}

void SandboxSheetController::Describe(Fields& f) {
    BaseWindowController::Describe(f);
    f.Required("Price", _price);
}

void SandboxSheetController::PrepareToOpenWindow(const Payload& context) {
    _price->SetText(context.As<StoreProduct>().PriceText());
}

}  // namespace services
