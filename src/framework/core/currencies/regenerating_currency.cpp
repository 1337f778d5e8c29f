/*
 * Keeps an amount that grows by one per interval of 24 / RegenPerDay hours until it reaches
 * RegenMax. The constructor registers the object with the helper and passes Bind as the callback
 * that takes the saved state; before that call _state is null. SetCurrentValue starts the clock
 * when the amount is below the maximum, and TryRecharge turns elapsed time into units and moves
 * NextRecharge on. A changed amount marks the helper dirty before the listeners hear of it.
 */
#include "framework/core/currencies/regenerating_currency.h"

#include "engine/core/fields.h"
#include "framework/core/currencies/regenerating_currencies_helper.h"
#include "framework/core/timers/timer_manager.h"

namespace framework {
namespace {

DateTime Now() {
    return TimerManager::Active()->GetCurrentDateTime();
}

void MarkChanged() {
    if (const auto helper = RegeneratingCurrenciesHelper::Instance()) helper->SetDirty();
}

}  // namespace

void RegeneratingCurrencyConfig::Describe(Fields& f) {
    f("InitialDeposit", InitialDeposit)("RegenMax", RegenMax)("RegenPerDay", RegenPerDay);
}

void RegeneratingCurrencySO::Describe(Fields& f) {
    f("Value", Value)("init", InitialDeposit)("NextRecharge", NextRecharge);
}

RegeneratingCurrency::RegeneratingCurrency(std::string uniqueIdentifier, const RegeneratingCurrencyConfig& config)
    : _uniqueIdentifier(std::move(uniqueIdentifier)), _config(config) {
    if (const auto helper = RegeneratingCurrenciesHelper::GetInstance()) {
        helper->RegisterCurrency(*this, {this, &RegeneratingCurrency::Bind});
    }
}

double RegeneratingCurrency::RegenIntervalHours() const {
    // A rate of 48 a day gives 0.5 hours.
    return Regenerates() ? 24 / _config.RegenPerDay : std::numeric_limits<double>::infinity();
}

void RegeneratingCurrency::SetCurrentValue(std::int64_t value) {
    if (!_state || _state->Value == value) return;
    _state->Value = value;
    // A clock that already runs is left alone, so spending again during the wait does not postpone
    // the unit on its way.
    if (value < RegenMax() && !_state->NextRecharge) _state->NextRecharge = OneIntervalAfter(Now());
    MarkChanged();
    SignalOnValueChanged.Dispatch();
}

bool RegeneratingCurrency::TryRecharge() {
    if (!_state || !Regenerates()) return false;
    bool regenerated = false;
    // With a maximum of 5, an amount of 1, a 6 hour interval and a unit due 13 hours ago, the
    // units of 13, 7 and 1 hours ago are added. The amount is then 4 and the next unit is due in 5
    // hours.
    while (_state->NextRecharge && _state->Value < RegenMax() && *_state->NextRecharge < Now()) {
        // From the schedule rather than from now, so that the time away counts in full.
        const DateTime next = OneIntervalAfter(*_state->NextRecharge);
        SetCurrentValue(_state->Value + 1);
        // Reads the amount again because a listener may have changed it. Clearing the time at the
        // maximum lets the next spending start a full interval.
        _state->NextRecharge = _state->Value < RegenMax() ? std::optional(next) : std::nullopt;
        regenerated = true;
    }
    if (regenerated) SignalOnRegenerated.Dispatch();
    return regenerated;
}

void RegeneratingCurrency::Override(std::int64_t initialDeposit, std::int64_t maxRegen, double regenPerDay) {
    if (!_state) throw std::logic_error("[RegeneratingCurrency] Override needs the saved state; use DoWhenLoaded");
    double difference = 0;
    if (_state->InitialDeposit != initialDeposit) {
        // A saved deposit of 0 falls back to the configured one, so this must run before _config
        // is replaced. Going from 5 to 8 turns a saved amount of 2 into 5.
        const std::int64_t oldDeposit = _state->InitialDeposit != 0 ? _state->InitialDeposit : InitialDeposit();
        difference = static_cast<double>(initialDeposit) - static_cast<double>(oldDeposit);
        _state->InitialDeposit = initialDeposit;
        MarkChanged();
    }
    _config = {initialDeposit, maxRegen, regenPerDay};
    // Needs the new _config, since the wait is cut to one interval at the new rate.
    if (_state->NextRecharge == DateTime::Max()) LimitWait();
    // The sum is made in double so that it cannot overflow, and a lowered deposit takes the amount
    // no further down than 0.
    SetCurrentValue(SaturatingCast<std::int64_t>(std::max(0.0, static_cast<double>(_state->Value) + difference)));
}

std::optional<TimeSpan> RegeneratingCurrency::GetTimeToNextRecharge() const {
    if (!_state || !_state->NextRecharge || !Regenerates()) return std::nullopt;
    return *_state->NextRecharge - Now();
}

// Without regeneration the next unit is due at the end of time, and LimitWait pulls it in should a rate ever be set.
DateTime RegeneratingCurrency::OneIntervalAfter(DateTime time) const {
    return Regenerates() ? time.AddHours(RegenIntervalHours()) : DateTime::Max();
}

void RegeneratingCurrency::Bind(const std::shared_ptr<RegeneratingCurrencySO>& state) {
    // The state must not be null, as LimitWait reads it at once.
    _state = state;
    LimitWait();
}

// No wait is longer than one interval, however far the device clock was set back.
void RegeneratingCurrency::LimitWait() {
    // With a 2 hour interval, a unit due in 30 hours becomes due in 2. A time already past stays
    // as it is, so overdue units still count.
    if (_state->NextRecharge) _state->NextRecharge = std::min(*_state->NextRecharge, OneIntervalAfter(Now()));
}

}  // namespace framework
