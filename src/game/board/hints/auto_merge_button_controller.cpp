/*
 * Turns a click or a watched video into seconds for the AutoHandManager and shows on the button
 * what the two timers are doing. Once the view is shown, a change of state of either timer leads
 * to UpdateState, which chooses the objects to show, while the passing of the cooldown leads to
 * UpdateCooldown, which sets the fill.
 */
#include "game/board/hints/auto_merge_button_controller.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/core/timers/timer_display.h"
#include "game/board/hints/auto_hand_manager.h"
#include "game/hud/buttons/video_button.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(AutoMergeButtonController);

namespace {

// Null when there is no current game mode; OnShow and OnHide test for that before they touch the
// timers.
Ref<AutoHandManager> AutoHand() {
    return GameMode::Current() ? GameMode::Current()->AutoHandManager() : nullptr;
}

bool IsCoolingDown() {
    return AutoHand()->CooldownTimer()->State() == TimerState::Running;
}

void Activate(float seconds, bool adWatched) {
    AutoHand()->AddSeconds(seconds);
    // The event carries the seconds asked for; the prestige bonus is added inside AddSeconds and
    // is not included.
    TavrinGame::Trigger(EventAutoMergeActivated{.AdWatched = adWatched, .SecondsAdded = seconds});
}

}  // namespace

void AutoMergeButtonController::Describe(Fields& f) {
    MultiStateButton::Describe(f);
    f("RunningStateObjects", _runningStateObjects)("CooldownStateObjects", _cooldownStateObjects);
    f("NotRunningStateObjects", _notRunningStateObjects);
    f.Required("FreeButton", _freeButton).Required("VideoButton", _videoButton);
    f("CooldownFill", _cooldownFill)("TimerDisplay", _timerDisplay)("TextSecVideo", _textSecVideo);
}

void AutoMergeButtonController::Start() {
    _freeButton->OnClick.Add(this, &AutoMergeButtonController::OnFreeButtonClicked);
    // For good: the video itself may hide this view before its reward comes.
    _videoButton->SignalVideoWatched.Add(this, &AutoMergeButtonController::OnVideoWatched);
    if (_timerDisplay) _timerDisplay->SetTimerController(AutoHand()->AutoHandTimer());
    if (_textSecVideo) _textSecVideo->SetText(fmt::format("+{:.0f}s", AutoHandManager::Config().SecVideo));
}

void AutoMergeButtonController::OnShow() {
    if (!AutoHand()) return;
    AutoHand()->AutoHandTimer()->SignalOnTimerStateChange.Add(this, &AutoMergeButtonController::UpdateState);
    AutoHand()->CooldownTimer()->SignalOnTimerStateChange.Add(this, &AutoMergeButtonController::UpdateState);
    AutoHand()->CooldownTimer()->SignalOnTimeChange.Add(this, &AutoMergeButtonController::UpdateCooldown);
    // The signals tell only of later changes, so the present state is drawn once here.
    UpdateState();
}

void AutoMergeButtonController::OnHide() {
    if (!AutoHand()) return;
    for (const Ref<TimerController>& timer : {AutoHand()->AutoHandTimer(), AutoHand()->CooldownTimer()}) {
        if (timer) timer->SignalOnTimerStateChange.RemoveAll(this);
    }
}

void AutoMergeButtonController::OnFreeButtonClicked() {
    // A click while the hand is playing prolongs the play; only the cooldown blocks it. The video
    // has no such test, and its seconds end the cooldown.
    if (!IsCoolingDown()) Activate(AutoHandManager::Config().SecFree, false);
}

void AutoMergeButtonController::OnVideoWatched() {
    Activate(AutoHandManager::Config().SecVideo, true);
}

void AutoMergeButtonController::UpdateState() {
    const bool cooldown = IsCoolingDown();
    const bool running = !cooldown && AutoHand()->AutoHandTimer()->State() == TimerState::Running;
    const bool paused = AutoHand()->IsPaused();
    _freeButton->SetInteractable(!paused);

    // The cooldown wins over play, and at most one list is on. While paused outside a cooldown
    // none is, since the parked timer is expired and yet the play is not over.
    UpdateObjsStateLists({{_cooldownStateObjects, cooldown},
                          {_runningStateObjects, running},
                          {_notRunningStateObjects, !cooldown && !running && !paused}});

    UpdateCooldown(cooldown ? AutoHand()->CooldownTimer()->GetRemainingTimeInSeconds() : 0);
}

void AutoMergeButtonController::UpdateCooldown(double seconds) {
    if (!_cooldownFill) return;
    // With the default cooldown of 60 s, 15 s left give a fill of 0.25.
    _cooldownFill->SetFillAmount(seconds > 0 ? static_cast<float>(seconds) / AutoHandManager::Config().SecCooldown : 0);
}

}  // namespace game
