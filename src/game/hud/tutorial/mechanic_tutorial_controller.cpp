/*
 * Ties tutorial steps to events on the board and aims the hint hand at whatever the running step
 * wants touched. The WaitFor methods can be called by name, and each connects the base's step
 * finisher to one signal for as long as the running step lives. OnEnable takes the hand over
 * before the base starts a step, and OnDisable gives it back after the base has ended that step.
 * In between, LateUpdate fades the stage and renews or withdraws the guide every frame.
 * IntroTutorial adds a way to skip all this.
 */
#include "game/hud/tutorial/mechanic_tutorial_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_drag_events.h"
#include "game/board/cells/slot_interaction_manager.h"
#include "game/board/hints/hand_controller.h"
#include "game/board/hints/help_hand_manager.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/items/unit_box_controller.h"
#include "game/board/items/unit_box_manager.h"
#include "game/board/items/unit_store.h"
#include "game/board/track/earning_area.h"
#include "game/hud/buttons/skip_time_on_free_box_progress.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/model/root/tavrin_game.h"
#include "game/windows/purchase/unit_instant_buy_controller.h"
#include "game/world/bonuses/balloon_bonus_manager.h"
#include "services/vibration/vibrations.h"

namespace game {

REGISTER_TYPE(IntroTutorial);

namespace {

constexpr float StepAsideSeconds = 0.15f;

// Null without a game mode, so callers test the result before they use it.
Ref<HelpHandManager> IdleHints() {
    return GameMode::Current() ? GameMode::Current()->HelpHandManager() : nullptr;
}

// Timed boxes would upset the steps, and a balloon could not be tapped.
void HoldGifts(bool held) {
    const Ref<GameMode> mode = GameMode::Current();
    if (!mode) return;
    if (const auto boxes = mode->UnitBoxManager()) held ? boxes->Suspend() : boxes->Resume();
    if (const auto balloons = mode->BalloonBonusManager()) balloons->SetEnabled(!held);
}

// Has `finish` called at the signal's next dispatch, whatever that carries. A Signal or a PerRunSignal.
template <class AnySignal>
void FinishOn(AnySignal& signal, const Ref<Tracked>& step, const Action& finish) {
    // The running step goes along as owner of the subscription, so a signal that comes after its
    // end cannot finish a later step. Without a running step nothing is subscribed.
    if (step) signal.AddOnce(step, [finish] { finish(); });
}

Ref<Component> FindInstantButton() {
    // A switch that has not arrived counts as off, which selects the purchase control.
    if (RemoteConfigFetcher::GetValueNow<bool>("instant_box_button").value_or(false)) {
        // Inactive objects are searched too, since the control may be hidden at this moment.
        return Scenes::FindComponent<SkipTimeOnFreeBoxProgress>(Inactive::Include);
    }
    return Scenes::FindComponent<UnitInstantBuyController>(Inactive::Include);
}

}  // namespace

void AMechanicTutorialController::Describe(Fields& f) {
    ATutorialController::Describe(f);
    f("SuppressHelpHandManager", _suppressHelpHandManager).Required("Stage", _stage)("StageAnimator", _stageAnimator);
}

void AMechanicTutorialController::DescribeMethods(Methods& m) {
    ATutorialController::DescribeMethods(m);
    m("WaitForCarToReachFinish", this, &AMechanicTutorialController::WaitForCarToReachFinish);
    m("WaitForBuyCar", this, &AMechanicTutorialController::WaitForBuyCar);
    m("WaitForMerge", this, &AMechanicTutorialController::WaitForMerge);
    m("WaitForBoxToOpen", this, &AMechanicTutorialController::WaitForBoxToOpen);
    // Both names lead to one method, so a change in either direction ends the step, whichever name
    // was called.
    m("WaitForPutCarOnTrack", this, &AMechanicTutorialController::WaitForTrackChange);
    m("WaitForReturnUnitFromTrack", this, &AMechanicTutorialController::WaitForTrackChange);
    m("WaitForAllWindowsClosed", this, &AMechanicTutorialController::WaitForAllWindowsClosed);
}

void AMechanicTutorialController::OnEnable() {
    // Before the first step: switching the hints off cancels whatever their hand is showing.
    if (_suppressHelpHandManager && IdleHints()) {
        IdleHints()->SetEnabled(false);
        // UpdateGuide shows its gestures on this object, so it has to be active even though the
        // hints are off.
        IdleHints()->HelpHand()->Object().SetActive(true);
    }
    // Must come before the base call: if no step is open, that deactivates the tutorial at once,
    // and a hold placed afterwards would have no OnDisable left to release it.
    HoldGifts(true);
    ATutorialController::OnEnable();
}

void AMechanicTutorialController::OnDisable() {
    ATutorialController::OnDisable();
    // The guide is cancelled before the hints return, so that this cannot cut short a gesture of
    // their own.
    UpdateGuide(false);
    HoldGifts(false);
    if (_suppressHelpHandManager && IdleHints()) IdleHints()->SetEnabled(true);
}

void AMechanicTutorialController::LateUpdate() {
    ATutorialController::LateUpdate();
    const bool windowIsOpen = !TavrinGame::WindowMgr()->OpenedWindows().empty();
    StepAside(windowIsOpen);
    // There is no subject between steps or in steps without a target, so the hand is withdrawn
    // then as well. It comes back by itself once the window has closed or the drag is over.
    UpdateGuide(Subject() && !windowIsOpen && !SlotDragEvents::IsDragInProgress());
}

// The tutorial lies above the windows, and would keep the player from closing them.
void AMechanicTutorialController::StepAside(bool aside) {
    // Unscaled time keeps the fade going while the game's clock is stopped. A frame of 0.03 s
    // changes the alpha by 0.2, so a full fade takes five such frames.
    const float change = Time::UnscaledDelta() / StepAsideSeconds;
    _stage->Alpha = Clamp01(_stage->Alpha + (aside ? -change : change));
    // Touches switch over at once and do not wait for the fade, so the window can be used from the
    // first frame.
    _stage->BlocksRaycasts = !aside;
    if (_stageAnimator) _stageAnimator->SetEnabled(!aside);
}

// Every frame, because the targets may move, and any change on the board cancels the hand.
void AMechanicTutorialController::UpdateGuide(bool wanted) {
    const Ref<AHandController> hand = IdleHints() ? IdleHints()->HelpHand() : nullptr;
    if (!hand) return;
    // Cancels only on the change from guiding to not guiding. The hand is shared, and cancelling
    // in every idle frame would also stop gestures that others show with it.
    if (std::exchange(_isGuiding, wanted) && !wanted) hand->CancelRunningSequence();
    hand->SetTapsKeepTextsClear(wanted);
    if (!wanted) return;

    AHandController::Gesture gesture{AHandController::AimAt(*Subject())};
    // A drop target makes the gesture a drag, and without one it stays a tap.
    if (DropTarget()) gesture.To = DropTarget()->GetTransform().Position();
    // A guide that is already showing this gesture is left alone, otherwise it would start over
    // each frame and never get past its beginning.
    if (hand->CurrentGesture() == gesture) return;
    if (gesture.To) {
        hand->ShowDragGuide(gesture.From, *gesture.To, Tween::Endless, {}, true);
    } else {
        hand->ShowTapGuide(gesture.From, Tween::Endless, {}, true);
    }
}

void AMechanicTutorialController::OnContinueClicked() {
    Vibrations::Vibrate(VibrationIntensity::Moderate);
    FinishStep();
}

void AMechanicTutorialController::WaitForCarToReachFinish() {
    FinishOn(GameMode::Current()->EarningArea()->OnFinishReached, RunningStep(), StepFinisher());
}

void AMechanicTutorialController::WaitForBuyCar() {
    FinishOn(GameMode::Current()->UnitStore()->OnUnitPurchased, RunningStep(), StepFinisher());
}

void AMechanicTutorialController::WaitForMerge() {
    FinishOn(GameMode::Current()->SlotInteractionManager()->SignalOnMergeUnits, RunningStep(), StepFinisher());
}

void AMechanicTutorialController::WaitForBoxToOpen() {
    // The signal belongs to the class and not to one box, so whichever box opens first ends the
    // step.
    FinishOn(UnitBoxController::OpenSignal, RunningStep(), StepFinisher());
}

void AMechanicTutorialController::WaitForTrackChange() {
    FinishOn(SlotUnitController::OnIsEarningStateChanged, RunningStep(), StepFinisher());
}

void AMechanicTutorialController::WaitForAllWindowsClosed() {
    if (!RunningStep()) return;
    // The finisher is taken now, while the step is running, and stays bound to that step however
    // late the windows close.
    const auto finishIfLast = [finish = StepFinisher()](WindowEventType event, const WindowManager::Window&) {
        const std::size_t open = TavrinGame::WindowMgr()->OpenedWindows().size();
        // A window that is closing still counts as open. With two open, the first Closing event
        // sees 2 and is passed over, and the next sees 1 and finishes. An opening window also sees
        // 1, hence the test of the event.
        if (open == 0 || (open == 1 && event == WindowEventType::Closing)) finish();
    };
    // Stays subscribed for the whole step, since the first event need not be the last window's.
    TavrinGame::WindowMgr()->OnWindowEventSignal.Add(RunningStep(), finishIfLast);
}

void IntroTutorial::Describe(Fields& f) {
    AMechanicTutorialController::Describe(f);
    f("InstantButton", _instantButton);
}

void IntroTutorial::DescribeMethods(Methods& m) {
    AMechanicTutorialController::DescribeMethods(m);
    m("SkipIntroTutorial", this, &IntroTutorial::SkipIntroTutorial);
}

void IntroTutorial::SkipIntroTutorial() {
    // An object assigned in the scene takes precedence, and the search runs only when there is
    // none.
    if (!_instantButton) {
        const Ref<Component> control = FindInstantButton();
        // With no control to reveal, the tutorial carries on, so the player is not left without
        // one.
        if (!control) return;
        _instantButton = control->Object();
    }
    _instantButton->SetActive(true);
    DeactivateTutorial();
}

}  // namespace game
