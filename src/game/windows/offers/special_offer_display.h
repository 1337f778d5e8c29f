#pragma once

#include "engine/locale/term.h"
#include "framework/view/views/view_behaviour.h"
#include "game/hud/windows/window_controller_extended.h"
#include "game/progression/offers/special_offers_manager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace framework {
class TimerDisplayInWindow;
}

namespace game {

class TemplateSwitcher;

// The unit that a pack gives, as its card shows it.
class SpecialOfferUnitDisplay : public Component {
public:
    void Describe(Fields& f) override;
    void Show(const SpecialOfferRewardPack& pack) const;

private:
    Ref<Image> _unitImage;
    Ref<Text> _levelText;
    Ref<Text> _discountText;
};

// What a pack holds: the unit, diamonds, golden boxes and the end of adverts.
class SpecialOfferRewardsDisplay : public Component {
public:
    void Describe(Fields& f) override;
    void Show(const SpecialOfferRewardPack& pack) const;

private:
    Ref<SceneObject> _diamondsReward;
    Ref<Text> _diamondsAmount;
    Ref<SceneObject> _goldenBoxesReward;
    Ref<Text> _goldenBoxesAmount;
    Ref<SceneObject> _adAwayReward;
    Ref<TemplateSwitcher> _unitDisplaySwitcher;
};

// The running offer's card, in its window and in the real-money shop: the contents, the discount, the price before
// and after it, the time left, and the button that buys it.
class SpecialOfferDisplay : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    virtual void SetOffer(OfferPack pack, SpecialOfferSource source);
    bool IsPurchaseInProgress() const { return _isPurchaseInProgress; }

    // True once the pack has been bought from this card.
    Signal<bool> ResultSignal;

private:
    void OnShow() override;
    void OnHide() override;

    void ShowPrices(const SpecialOfferRewardPack& pack);
    void OnTimeChange(double seconds);
    void OnPurchaseClicked();
    void OnPurchaseEnded(const std::string& productId, StoreResult result);

    Ref<SpecialOfferRewardsDisplay> _rewardsDisplay;
    Ref<Text> _timerDisplay;
    Ref<Button> _purchaseButton;
    Ref<Text> _originalPriceDisplay;
    Ref<Text> _discountedPriceDisplay;
    Ref<Text> _discountPercentageDisplay;
    Term _failedTerm;

    OfferPack _currentOffer;
    SpecialOfferSource _source = SpecialOfferSource::Undefined;
    bool _isPurchaseInProgress = false;
};

// The "SpecialOffer" window, which answers with a SpecialOfferWindowResult.
class SpecialOfferWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowClosed(bool onPreload) override;

    void OnTimerStateChange(TimerState newState);
    void Close(bool bought);

    Ref<SpecialOfferDisplay> _display;
    OfferPack _currentOffer;
    SpecialOfferSource _source = SpecialOfferSource::Undefined;
    bool _bought = false;
};

// The offers section of the real-money shop: the running offer's card, or else the time until the next one.
class ShopSpecialOfferDisplay : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    // Shows the card or the panel; answers whether it is the card.
    bool ShowSection() const;
    void Refresh();
    void OnCooldownStateChange(TimerState state);
    void OnOfferTimerStateChange(TimerState state);

    Ref<SceneObject> _activeOffer;
    Ref<SceneObject> _inactiveOffer;
    Ref<SceneObject> _cooldown;
    Ref<SpecialOfferDisplay> _display;
    Ref<TimerDisplayInWindow> _cooldownTimerDisplay;
};

}  // namespace game
