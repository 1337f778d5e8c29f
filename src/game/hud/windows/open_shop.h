#pragma once

#include "game/hud/windows/window_contexts.h"

namespace game {

// Has the button on its object open the real-money shop at a tab.
class OpenShop : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    IAPShopTabType _iapShopTabType = IAPShopTabType::Offers;
};

}  // namespace game
