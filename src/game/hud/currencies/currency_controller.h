#pragma once

#include <optional>

#include "game/model/displays/currency_display.h"
#include "game/model/modes/game_mode_definition.h"

namespace game {

// Shows the wallet's displayed amount of whichever currency plays a certain role in the current mode.
class CurrencyController : public CurrencyDisplay {
public:
    void Describe(Fields& f) override;

    GameModeCurrencyID GetCurrencyID() const { return _currencyID; }
    void SetCurrencyID(GameModeCurrencyID role);
    CurrencyID GetCurrencyIDForGameMode() const;

    // Whether it follows the wallet and the changes of mode by itself.
    bool AutoUpdate() const { return _autoUpdate; }
    void SetAutoUpdate(bool autoUpdate);
    virtual void UpdateValue();

    Signal<> SignalOnCurrencyIDChanged;

protected:
    void OnEnable() override;
    void OnDisable() override { Listen(false); }

private:
    void Listen(bool listen);
    void OnDisplayValueChanged(CurrencyID currency, double value, double difference);
    void ShowDisplayValue(double value);
    void OnGameModeChanged() { SetCurrencyID(_currencyID); }

    GameModeCurrencyID _currencyID = GameModeCurrencyID::Undefined;
    bool _autoUpdate = true;
};

class UICurrencyController : public CurrencyController {};

// The same, rolling from one amount to the next of the same currency.
class CurrencyControllerRotating : public UICurrencyController {
public:
    using UICurrencyController::SetCurrency;
    void SetCurrency(double amount) override;

private:
    void Show(double amount);

    std::optional<double> _displayedAmount;
    CurrencyID _displayedCurrency = CurrencyID::Undefined;
};

}  // namespace game
