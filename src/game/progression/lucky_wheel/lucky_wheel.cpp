#include "game/progression/lucky_wheel/lucky_wheel.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "framework/core/currencies/regenerating_currencies_helper.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {
namespace {

constexpr const char* AllowanceID = "ads_per_day";

class SpinAllowance : public RegeneratingCurrency {
public:
    SpinAllowance() : RegeneratingCurrency(AllowanceID, {.InitialDeposit = 3, .RegenMax = 3, .RegenPerDay = 6}) {
        // New limits change the saved amount, so they have to wait for it.
        RegeneratingCurrenciesHelper::GetInstance()->DoWhenLoaded({this, &SpinAllowance::AskForLimits});
    }

private:
    void AskForLimits() { RemoteConfigFetcher::GetValue(AllowanceID, {this, &SpinAllowance::ApplyLimits}); }

    void ApplyLimits(const RemoteConfigValue& value) {
        if (!value.HasValue()) return;
        const auto limits = value.As<RegeneratingCurrencyConfig>();
        if (limits.InitialDeposit < 0 || limits.RegenMax < 0) {
            return Log::Warning("[LuckyWheel] {} is ignored: its amounts must not be negative", AllowanceID);
        }
        Override(limits.InitialDeposit, limits.RegenMax, limits.RegenPerDay);
    }
};

PerRun<SpinAllowance> allowance;

}  // namespace

RegeneratingCurrency& LuckyWheel::AdsPerDay() {
    return *allowance;
}

}  // namespace game
