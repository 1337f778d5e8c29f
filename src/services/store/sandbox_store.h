#pragma once

#include <optional>
#include <vector>

#include "framework/core/root/service.h"
#include "framework/view/windows/window_controller.h"
#include "services/store/store.h"

namespace engine {
class Text;
}

namespace services {

// A store that charges nothing. It shows a payment sheet that says so, and takes the player's word for it.
class SandboxStore : public AService<IStore>, public IStore {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    const StoreProduct* FindProduct(std::string_view id) const override;
    bool Purchase(const std::string& id) override;

private:
    void Start() override;
    void OnSheetClosed(const WindowReturnData& data);
    Routine Answer(StoreResult result);

    std::vector<StoreProduct> _catalogue;
    std::shared_ptr<WindowDefinition> _sheet;
    // Every payment is declined; the remote key store_fails overrides it.
    bool _fails = false;
    std::optional<std::string> _pendingProduct;
};

// The payment sheet. It is opened with a StoreProduct, and closes with true if the player buys.
class SandboxSheetController : public BaseWindowController {
public:
    void Describe(Fields& f) override;

private:
    void PrepareToOpenWindow(const Payload& context) override;

    Ref<Text> _price;
};

}  // namespace services
