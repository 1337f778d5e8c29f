#pragma once

#include "game/hud/windows/window_contexts.h"

namespace game {

// Opens the real-money shop at a tab, unless it is open already.
void OpenIAPShop(IAPShopTabType tab);

// Has the button on its object do that.
class OpenShop : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() { OpenIAPShop(_iapShopTabType); }

    IAPShopTabType _iapShopTabType = IAPShopTabType::Offers;
};

}  // namespace game
