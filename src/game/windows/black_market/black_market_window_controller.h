#pragma once

#include <memory>
#include <vector>

#include "game/hud/windows/window_controller_extended.h"
#include "game/model/wallet/currency_amount.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;
class Economy;
class GameMode;
class HoldableButton;

struct BlackMarketWindowContext {
    Ref<game::GameMode> GameMode{};
    bool PrefillInput = false;
    // The amount that the window suggests at first, and after each exchange.
    std::vector<double> UpcomingNeededAmountOfUpgCoinsToBuyUpgrade{};
};

// The "BlackMarket" window: trades the mode's primary currency for "scrap", the currency that buys upgrades.
// It counts its exchanges from its creation, so each opening needs a fresh one.
class BlackMarketWindowController : public WindowControllerExtended {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    double CurrentScrapAmount() const { return _currentScrapAmount; }
    // Kept between 1 and what the player can pay.
    void SetCurrentScrapAmount(double value);
    void PrefillInput(double value);
    // At least 1, even if that cannot be paid.
    double GetMaxScrapAmount() const;
    // 0 between two ticks. Otherwise it grows tenfold as the hold goes on, and never hides in the short notation.
    int GetIncrementByHoldDuration(float seconds);
    int GetMinVisibleIncrement() const;

    Ref<Button> ButtonMin;
    Ref<Button> ButtonMax;
    Ref<Button> ButtonExchange;
    Ref<HoldableButton> ButtonMinus;
    Ref<HoldableButton> ButtonPlus;
    Ref<CurrencyDisplay> ConversionRateDisplay;
    Ref<Text> ScrapAmountNumber;
    Ref<CurrencyDisplay> CoinCostDisplay;
    float PlusMinusTickInterval = 0.1f;
    float PlusMinusIncrementIncreaseInterval = 1;

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnShow() override;
    void OnHide() override;

    CurrencyAmount CostOf(double scrap) const;
    void Step(int direction, float secondsHeld);
    void Exchange();
    void OnCurrencyChange(CurrencyID id, double newAmount, double change, Vec3 position);

    CurrencyID _primaryCurrency = CurrencyID::Coins;
    CurrencyID _scrapCurrency = CurrencyID::UpgCoins;
    std::shared_ptr<Economy> _economy;
    double _currentScrapAmount = 1;
    // In real time.
    double _lastTick = 0;
    std::vector<double> _upcomingAmounts;
    std::size_t _exchangesMade = 0;
};

}  // namespace game
