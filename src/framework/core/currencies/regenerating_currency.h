#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/described.h"
#include "engine/core/signal.h"
#include "framework/prelude.h"

namespace framework {

// The limits of a regenerating currency, in the form that a remote value gives them.
struct RegeneratingCurrencyConfig {
    void Describe(Fields& f);

    std::int64_t InitialDeposit = 0;
    std::int64_t RegenMax = 0;
    // 0 or less means that it does not regenerate.
    double RegenPerDay = 0;
};

// The saved state of one regenerating currency.
struct RegeneratingCurrencySO : Described {
    void Describe(Fields& f) override;

    std::int64_t Value = 0;
    // The initial deposit that the amount already includes.
    std::int64_t InitialDeposit = 0;
    std::optional<DateTime> NextRecharge;
};

// A small amount that refills one unit at a time up to a maximum, also while the game is closed. Until the save file
// of all such currencies is loaded, it is 0 and cannot be changed.
class RegeneratingCurrency : public Tracked {
public:
    RegeneratingCurrency(std::string uniqueIdentifier, const RegeneratingCurrencyConfig& config);
    RegeneratingCurrency(std::string uniqueIdentifier, std::int64_t initialDeposit, std::int64_t regenMax,
                         double regenPerDay)
        : RegeneratingCurrency(std::move(uniqueIdentifier), {initialDeposit, regenMax, regenPerDay}) {}
    RegeneratingCurrency(const RegeneratingCurrency&) = delete;

    const std::string& UniqueIdentifier() const { return _uniqueIdentifier; }
    std::int64_t InitialDeposit() const { return _config.InitialDeposit; }
    std::int64_t RegenMax() const { return _config.RegenMax; }
    double RegenPerDay() const { return _config.RegenPerDay; }
    // Infinite when it does not regenerate.
    double RegenIntervalHours() const;

    std::int64_t GetCurrentValue() const { return _state ? _state->Value : 0; }
    void SetCurrentValue(std::int64_t value);
    // Adds every unit that has fallen due; true if there was one.
    bool TryRecharge();
    // Replaces the limits. A changed deposit also changes the saved amount, once. Throws before the file is loaded.
    void Override(std::int64_t initialDeposit, std::int64_t maxRegen, double regenPerDay);
    // Negative when overdue; nothing when no unit is on its way.
    std::optional<TimeSpan> GetTimeToNextRecharge() const;

    Signal<> SignalOnValueChanged;
    Signal<> SignalOnRegenerated;

private:
    bool Regenerates() const { return _config.RegenPerDay > 0; }
    DateTime OneIntervalAfter(DateTime time) const;
    void Bind(const std::shared_ptr<RegeneratingCurrencySO>& state);
    void LimitWait();

    std::string _uniqueIdentifier;
    RegeneratingCurrencyConfig _config;
    std::shared_ptr<RegeneratingCurrencySO> _state;
};

}  // namespace framework
