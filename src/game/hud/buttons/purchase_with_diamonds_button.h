#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/locale/term.h"
#include "framework/core/numbers/sint.h"
#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;

// Shows a price in diamonds and takes it on a tap. A player who cannot pay is sent to the diamond shop.
class PurchaseWithDiamondsButton : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    int DiamondCost() const { return _diamondCost; }
    void SetDiamondCost(int cost);

    // Until it is enabled again, the button is dimmed and a tap only shows the message.
    void DisableWithMessage(Term messageTerm);
    void ReEnable();

    // The diamonds have been spent.
    Signal<> SignalOnPurchaseSuccess;

    Ref<Button> PurchaseButton;
    Ref<Text> DiamondCostText;
    // Shows the price in place of DiamondCostText, for what needs to know it, such as PriceAffordability.
    Ref<CurrencyDisplay> CostDisplay;

protected:
    void OnShow() override;
    void OnHide() override;

    virtual void OnPurchaseClicked();
    // Comes before the signal.
    virtual void OnPurchaseSuccess() {}

private:
    SInt _diamondCost = 3;
    std::optional<Term> _disabledMessageTerm;
};

}  // namespace game
