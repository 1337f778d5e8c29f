/*
 * Holds the allowance of spins for a video, tells the level from which the wheel is offered, and
 * brings its window to the top.
 */
#include "game/progression/lucky_wheel/lucky_wheel.h"

#include "engine/core/per_run.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/remote/remote_allowance.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"

namespace game {
namespace {

constexpr int DefaultUnlockUnitLevel = 8;

struct SpinAllowance : RemoteAllowance {
    SpinAllowance() : RemoteAllowance("ads_per_day", {.InitialDeposit = 3, .RegenMax = 3, .RegenPerDay = 6}) {}
};

PerRun<SpinAllowance> allowance;

}  // namespace

RegeneratingCurrency& LuckyWheel::AdsPerDay() {
    return *allowance;
}

int LuckyWheel::UnlockUnitLevel() {
    // Asked anew on each call, so a remote value that arrives late counts from the next call on.
    return RemoteConfigFetcher::GetValueNow<int>("lucky_game_unlock_unit_lvl").value_or(DefaultUnlockUnitLevel);
}

void LuckyWheel::OpenOnTop() {
    const auto windows = TavrinGame::WindowMgr();
    if (const auto open = windows->GetOpenedWindow(WindowID::LuckyWheel)) {
        // A wheel already on top is left alone. A covered one is closed at once, before the new
        // one opens, so that two never stand side by side.
        if (windows->GetTopWindow() == open) return;
        windows->CloseWindowImmediately(open);
    }
    windows->OpenWindowOnRoot(WindowID::LuckyWheel);
}

}  // namespace game
