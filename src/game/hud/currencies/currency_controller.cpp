/*
 * Keeps a display on the wallet's amount for a role, which the current game mode turns into an
 * actual currency. A wallet signal or a call of UpdateValue leads to ShowDisplayValue and on to
 * SetCurrency, which the rotating variant overrides to animate the number. With auto-update on,
 * listening starts in OnEnable; OnDisable ends it.
 */
#include "game/hud/currencies/currency_controller.h"

#include "engine/anim/tween.h"
#include "engine/core/fields.h"
#include "game/model/modes/game_mode.h"
#include "game/model/wallet/currency.h"

namespace game {
namespace {

constexpr float RollSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(CurrencyController);
REGISTER_TYPE(UICurrencyController);
REGISTER_TYPE(CurrencyControllerRotating);

void CurrencyController::Describe(Fields& f) {
    CurrencyDisplay::Describe(f);
    f("CurrencyID", _currencyID)("AutoUpdate", _autoUpdate);
}

void CurrencyController::SetCurrencyID(GameModeCurrencyID role) {
    _currencyID = role;
    UpdateGraphic(GetCurrencyIDForGameMode());
    UpdateValue();
    SignalOnCurrencyIDChanged.Dispatch();
}

CurrencyID CurrencyController::GetCurrencyIDForGameMode() const {
    return GameMode::GetGameModeCurrency(_currencyID);
}

void CurrencyController::SetAutoUpdate(bool autoUpdate) {
    _autoUpdate = autoUpdate;
    // Listening changes at once, but the shown amount stays until the next change or a call of
    // UpdateValue.
    Listen(autoUpdate);
}

void CurrencyController::UpdateValue() {
    const Ref<Currency> wallet = Currency::Instance();
    if (wallet && CurrentCurrencyID() != CurrencyID::Undefined)
        ShowDisplayValue(wallet->GetDisplayValue(CurrentCurrencyID()));
}

void CurrencyController::OnEnable() {
    UpdateGraphic(GetCurrencyIDForGameMode());
    if (!_autoUpdate) return;
    Listen(true);
    UpdateValue();
}

void CurrencyController::Listen(bool listen) {
    const Ref<Currency> wallet = Currency::Instance();
    if (listen) {
        GameMode::OnGameModeChanged.Add(this, &CurrencyController::OnGameModeChanged);
        if (wallet) wallet->SignalOnCurrencyDisplayValueChange.Add(this, &CurrencyController::OnDisplayValueChanged);
    } else {
        GameMode::OnGameModeChanged.RemoveAll(this);
        if (wallet) wallet->SignalOnCurrencyDisplayValueChange.RemoveAll(this);
    }
}

void CurrencyController::OnDisplayValueChanged(CurrencyID currency, double value, double) {
    if (currency == CurrentCurrencyID()) ShowDisplayValue(value);
}

// The value dips below 0 when the player spends a gain that is still flying in.
void CurrencyController::ShowDisplayValue(double value) {
    // With 20 shown and 100 on their way, spending 50 gives -30, which shows as 0; the arrival
    // then brings 70.
    SetCurrency(std::max(value, 0.0));
}

void CurrencyControllerRotating::SetCurrency(double amount) {
    // An unfinished roll would go on writing its old amounts over the new one.
    KillTweens(*this);
    const bool isSameCurrency = std::exchange(_displayedCurrency, CurrentCurrencyID()) == CurrentCurrencyID();
    // The first amount and a change of currency show at once, as there is no related amount to
    // roll from.
    if (!_displayedAmount || !isSameCurrency) return Show(amount);
    // The amounts on the way are whole, as a currency without the short notation would show their fractions.
    const auto roll = [this, amount](double step) { Show(step == amount ? amount : std::round(step)); };
    // Starts from the amount last shown, even in the middle of a roll. From 10 to 12.5 the display
    // passes whole numbers such as 11 and 12, and the final step shows 12.5 itself.
    TweenBetween(*this, *_displayedAmount, amount, RollSeconds, roll).SetEase(Ease::OutSine);
}

void CurrencyControllerRotating::Show(double amount) {
    _displayedAmount = amount;
    UICurrencyController::SetCurrency(amount);
}

}  // namespace game
