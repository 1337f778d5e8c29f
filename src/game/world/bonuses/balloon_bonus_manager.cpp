/*
 * Counts down a random pause, activates the balloon's object, and waits for it to be tapped or to
 * leave the screen; either event hides it and draws the next pause. A tap also opens a window with
 * randomly chosen cargo, and the reward is paid only when that window reports back that it was
 * claimed. The timer is the one piece of state that links these steps: above zero it is counting,
 * otherwise the balloon is due or already flying.
 */
#include "game/world/bonuses/balloon_bonus_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/items/unit_box_manager.h"
#include "game/board/track/earning_area.h"
#include "game/model/root/tavrin_game.h"
#include "game/windows/rewards/balloon_window_controller.h"
#include "game/world/bonuses/balloon_object_controller.h"

namespace game {
namespace {

// Time in the background does not bring the next balloon nearer.
constexpr float MaxStepSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(BalloonBonusManager);

void BalloonBonusManager::Initialize() {
    if (!_balloonObject) return;
    _balloonObject->SignalOnClicked.Add(this, &BalloonBonusManager::OnBalloonClicked);
    _balloonObject->SignalOnExitScreen.Add(this, &BalloonBonusManager::HideAndReschedule);
    HideAndReschedule();
}

// Parking the timer keeps Update from launching anything until Initialize draws a new pause.
void BalloonBonusManager::ResetState() {
    _timeRemainingToNextShow = Parked;
    if (!_balloonObject) return;
    _balloonObject->Object().SetActive(false);
    _balloonObject->SignalOnClicked.RemoveAll(this);
    _balloonObject->SignalOnExitScreen.RemoveAll(this);
}

// Without a balloon the timer stays at Parked: a step of at most half a second is lost in rounding
// at that size, so the null reference is never reached. Once the timer has run out, the activation
// is repeated each frame until HideAndReschedule sets a new pause.
void BalloonBonusManager::Update() {
    if (_timeRemainingToNextShow > 0) {
        _timeRemainingToNextShow -= static_cast<float>(std::min(Time::RealDelta(), double{MaxStepSeconds}));
    } else if (!IsAnyBonusActive() && TavrinGame::WindowMgr()->OpenedWindows().empty()) {
        _balloonObject->Object().SetActive(true);
    }
}

bool BalloonBonusManager::IsAnyBonusActive() const {
    const GameMode& mode = *GetGameMode();
    return mode.EarningArea()->EarningsMultiplier->IsActive() || mode.UnitBoxManager()->NumQueuedGoldenCrates() > 0;
}

void BalloonBonusManager::HideAndReschedule() {
    _timeRemainingToNextShow = Random::Shared().Range(MinInterval, MaxInterval);
    _balloonObject->Object().SetActive(false);
}

void BalloonBonusManager::OnBalloonClicked() {
    WindowManager& windows = *TavrinGame::WindowMgr();
    if (!windows.IsWindowOpened(WindowID::Balloon)) {
        // The integer range excludes its upper end, so this is 0 or 1 and both cargoes are equally
        // likely.
        const bool hasBoxes = Random::Shared().Range(0, 2) == 1;
        const auto cargo = hasBoxes ? BalloonCargoType::GoldenBox : BalloonCargoType::EarningsMultiplier;
        windows.OpenWindowOnRoot(WindowID::Balloon, BalloonWindowController::BalloonWindowContext{cargo},
                                 {this, &BalloonBonusManager::OnWindowClosed});
    }
    // The next pause already runs while the window is open, but Update holds the launch back until
    // no window is left.
    HideAndReschedule();
}

void BalloonBonusManager::OnWindowClosed(const WindowReturnData& data) {
    const auto* result = data.Result.Find<BalloonWindowController::BalloonWindowResult>();
    // The mode may have been reset while the window was open, and then there is nothing to pay
    // into.
    if (!result || !result->ClaimedReward || !IsInitialized()) return;

    if (result->CargoType == BalloonCargoType::GoldenBox) {
        GetGameMode()->UnitBoxManager()->RequestGoldenBoxDelivery(NumGoldenBoxes, true);
    } else if (result->CargoType == BalloonCargoType::EarningsMultiplier) {
        GetGameMode()->EarningArea()->EarningsMultiplier->AddTimeOrStart(EarningsMultiplierSeconds);
    } else {
        throw std::out_of_range("CargoType");
    }
}

}  // namespace game
