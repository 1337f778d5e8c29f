/*
 * Begins with built-in limits and replaces them after two waits, first for the saved amounts and
 * then for the remote fetch. Without a remote value the built-in limits stay.
 */
#include "game/model/remote/remote_allowance.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "framework/core/currencies/regenerating_currencies_helper.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {

RemoteAllowance::RemoteAllowance(std::string id, const RegeneratingCurrencyConfig& defaults)
    : RegeneratingCurrency(std::move(id), defaults) {
    // New limits change the saved amount, so they have to wait for it.
    RegeneratingCurrenciesHelper::GetInstance()->DoWhenLoaded({this, &RemoteAllowance::AskForLimits});
}

void RemoteAllowance::AskForLimits() {
    const auto apply = [this](const RemoteConfigValue& value) {
        if (!value.HasValue()) return;
        // A value that does not read throws out of this callback; the fetcher catches and logs
        // that, and Override is not reached.
        const auto limits = value.As<RegeneratingCurrencyConfig>();
        // Zero is accepted for either amount.
        if (limits.InitialDeposit < 0 || limits.RegenMax < 0) {
            return Log::Warning("[RemoteAllowance] {} is ignored: its amounts must not be negative",
                                UniqueIdentifier());
        }
        Override(limits.InitialDeposit, limits.RegenMax, limits.RegenPerDay);
    };
    RemoteConfigFetcher::GetValue(UniqueIdentifier(), {this, apply});
}

}  // namespace game
