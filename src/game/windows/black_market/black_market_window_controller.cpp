/*
 * Trades the mode's primary currency for scrap at the economy's current rate, with one chosen
 * amount as the state behind the buttons and displays. Opening stores the currencies, the economy
 * and the suggested amounts, then sets a first amount; showing the window adds the listeners.
 * Taps, holds, suggestions and wallet changes end in SetCurrentScrapAmount, which clamps the
 * amount and refreshes texts and buttons together. PrepareToOpenWindow has to run before scrap is
 * priced, because CostOf reads the economy stored there.
 */
#include "game/windows/black_market/black_market_window_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/currency_convertor.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/hud/widgets/holdable_button.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/wallet/currency.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(BlackMarketWindowController);

void BlackMarketWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f.Required("ButtonMin", ButtonMin).Required("ButtonMax", ButtonMax).Required("ButtonExchange", ButtonExchange);
    f.Required("ButtonMinus", ButtonMinus).Required("ButtonPlus", ButtonPlus);
    f.Required("ConversionRateDisplay", ConversionRateDisplay).Required("CoinCostDisplay", CoinCostDisplay);
    f.Required("ScrapAmountNumber", ScrapAmountNumber);
    f("PlusMinusTickInterval", PlusMinusTickInterval);
    f("PlusMinusIncrementIncreaseInterval", PlusMinusIncrementIncreaseInterval);
}

// GetIncrementByHoldDuration divides the hold time by this interval, so zero would make the
// exponent infinite or not a number.
void BlackMarketWindowController::Check() const {
    WindowControllerExtended::Check();
    Require(PlusMinusIncrementIncreaseInterval > 0, "PlusMinusIncrementIncreaseInterval must be above 0");
}

void BlackMarketWindowController::PrepareToOpenWindow(const Payload& context) {
    const auto& market = context.As<BlackMarketWindowContext>();
    _primaryCurrency = market.GameMode->PrimaryCurrency();
    _scrapCurrency = market.GameMode->UpgradeCurrency();
    _economy = market.GameMode->Economy();
    ConversionRateDisplay->SetCurrency(CostOf(1));

    // Without the flag, a fresh window keeps an empty list: it starts at 1 and suggests nothing
    // after an exchange.
    if (market.PrefillInput) _upcomingAmounts = market.UpcomingNeededAmountOfUpgCoinsToBuyUpgrade;
    PrefillInput(market.PrefillInput && !_upcomingAmounts.empty() ? _upcomingAmounts.front() : 1);
}

void BlackMarketWindowController::OnShow() {
    ButtonMin->OnClick.Add(this, [this] { SetCurrentScrapAmount(1); });
    ButtonMax->OnClick.Add(this, [this] { SetCurrentScrapAmount(GetMaxScrapAmount()); });
    ButtonMinus->onHoldDown.Add(this, [this](float seconds) { Step(-1, seconds); });
    ButtonPlus->onHoldDown.Add(this, [this](float seconds) { Step(1, seconds); });
    ButtonExchange->OnClick.Add(this, &BlackMarketWindowController::Exchange);
    Currency::Instance()->SignalOnCurrencyChange.Add(this, &BlackMarketWindowController::OnCurrencyChange);
}

void BlackMarketWindowController::OnHide() {
    for (const Ref<Button>& button : {ButtonMin, ButtonMax, ButtonExchange}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    for (const Ref<HoldableButton>& button : {ButtonMinus, ButtonPlus}) {
        if (button) button->onHoldDown.RemoveAll(this);
    }
    if (const Ref<Currency> wallet = Currency::Instance()) wallet->SignalOnCurrencyChange.RemoveAll(this);
}

CurrencyAmount BlackMarketWindowController::CostOf(double scrap) const {
    return {_primaryCurrency, scrap * _economy->CurrentScrapConversionRate()};
}

// Rounds down to whole scrap: 1000 coins at a rate of 300 give 3, which costs 900.
double BlackMarketWindowController::GetMaxScrapAmount() const {
    const double coins = Currency::Instance()->GetCurrency(_primaryCurrency);
    double most = std::floor(coins / _economy->CurrentScrapConversionRate());
    // With very large amounts the division may round up to more than can be paid.
    while (most > 1 && CostOf(most).Value > coins) most = std::floor(std::nextafter(most, 0));
    // The lower limit of 1 also keeps the bounds of std::clamp in SetCurrentScrapAmount in order;
    // reversed bounds are undefined behaviour.
    return std::max(most, 1.0);
}

void BlackMarketWindowController::SetCurrentScrapAmount(double value) {
    const double most = GetMaxScrapAmount();
    _currentScrapAmount = std::clamp(value, 1.0, most);
    const CurrencyAmount cost = CostOf(_currentScrapAmount);
    ScrapAmountNumber->SetText(CurrencyConvertor::Convert(_currentScrapAmount));
    CoinCostDisplay->SetCurrency(cost);

    // At 1 the two lowering buttons go dead, and at the maximum the two raising ones. If not even
    // 1 can be paid, both limits are 1, so the exchange button is disabled along with the other
    // four.
    ButtonMin->SetInteractable(_currentScrapAmount > 1);
    ButtonMinus->SetInteractable(_currentScrapAmount > 1);
    ButtonMax->SetInteractable(_currentScrapAmount < most);
    ButtonPlus->SetInteractable(_currentScrapAmount < most);
    ButtonExchange->SetInteractable(Currency::Instance()->HasEnoughCurrency(cost));
}

void BlackMarketWindowController::PrefillInput(double value) {
    // A suggestion beyond the player's means becomes the largest payable amount: 50 wanted with
    // coins for 30 shows 30.
    SetCurrentScrapAmount(Currency::Instance()->HasEnoughCurrency(CostOf(value)) ? value : GetMaxScrapAmount());
}

void BlackMarketWindowController::Step(int direction, float secondsHeld) {
    // An overshooting step is trimmed by the clamp, so a step of 100 from 950 stops at a maximum
    // of 1000.
    SetCurrentScrapAmount(_currentScrapAmount + direction * GetIncrementByHoldDuration(secondsHeld));
}

int BlackMarketWindowController::GetIncrementByHoldDuration(float seconds) {
    // Both hold buttons share _lastTick, so at the default interval their steps together come no
    // faster than one per 0.1 seconds.
    if (Time::Real() - _lastTick < PlusMinusTickInterval) return 0;
    _lastTick = Time::Real();
    // With an increase interval of 1, a hold of 0.5 seconds steps by 1 and one of 2.3 seconds by
    // 100.
    const int byDuration = RoundToInt(std::pow(10.0, std::floor(seconds / PlusMinusIncrementIncreaseInterval)));
    return std::max(byDuration, GetMinVisibleIncrement());
}

int BlackMarketWindowController::GetMinVisibleIncrement() const {
    // From seven digits on, the short notation may show no more than the first four.
    const int digits = FloorToInt(std::log10(_currentScrapAmount + 1)) + 1;
    // For 1,234,567 there are seven digits, so the step is 1000 and changes the fourth digit.
    return digits < 7 ? 1 : RoundToInt(std::pow(10.0, digits - 4));
}

void BlackMarketWindowController::Exchange() {
    Currency& wallet = *Currency::Instance();
    const CurrencyAmount cost = CostOf(_currentScrapAmount);
    if (!wallet.HasEnoughCurrency(cost)) return;

    // The scrap is added before the coins are spent, since a change of the primary currency runs
    // OnCurrencyChange, which can clamp _currentScrapAmount to what the remaining coins buy. The
    // cost was fixed above for the same reason.
    wallet.AddCurrency(_scrapCurrency, _currentScrapAmount, GetCanvasPosition(ButtonExchange->GetTransform()));
    wallet.SpendCurrency(cost, true);
    Sound::Play(CurrentSounds().CashRegister);
    // The first entry was used at opening, so the counter is raised before it serves as an index.
    // With amounts 5 and 8 the window opens on 5, suggests 8 after one exchange and makes no
    // suggestion after the second.
    if (++_exchangesMade < _upcomingAmounts.size()) PrefillInput(_upcomingAmounts[_exchangesMade]);
}

void BlackMarketWindowController::OnCurrencyChange(CurrencyID id, double, double, Vec3) {
    // Setting the same amount again repeats the clamp and the button checks against the new
    // balance.
    if (id == _primaryCurrency) SetCurrentScrapAmount(_currentScrapAmount);
}

}  // namespace game
