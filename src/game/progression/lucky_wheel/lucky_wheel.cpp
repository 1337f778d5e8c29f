#include "game/progression/lucky_wheel/lucky_wheel.h"

#include "engine/core/per_run.h"
#include "game/model/remote/remote_allowance.h"

namespace game {
namespace {

struct SpinAllowance : RemoteAllowance {
    SpinAllowance() : RemoteAllowance("ads_per_day", {.InitialDeposit = 3, .RegenMax = 3, .RegenPerDay = 6}) {}
};

PerRun<SpinAllowance> allowance;

}  // namespace

RegeneratingCurrency& LuckyWheel::AdsPerDay() {
    return *allowance;
}

}  // namespace game
