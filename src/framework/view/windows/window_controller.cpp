/*
 * Carries out the opening, closing, covering and focusing of one window through its canvas group,
 * raycaster, animation and blurred background. Requests to close go outwards: code, the back key
 * and game events all end in OnCloseRequestSignal, whose listener does the rest. WindowWillOpen
 * prepares an opening, an opening handler runs it and OnOpenFinished ends it; the closing handlers
 * end in OnCloseFinished. State and focus come from outside, through SetState and SetFocus.
 */
#include "framework/view/windows/window_controller.h"

#include "engine/core/methods.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/raycast.h"
#include "framework/view/animation/window_animation_controller.h"
#include "framework/view/windows/custom_return_value.h"
#include "framework/view/windows/window_background_blur.h"
#include "framework/view/windows/window_buttons.h"
#include "framework/view/windows/window_manager.h"

namespace framework {

REGISTER_TYPE(BaseWindowController);

void BaseWindowController::Describe(Fields& f) {
    BaseParentViewBehaviour::Describe(f);
    f("WindowTimeScale", WindowTimeScale)("CloseWindowOnBackPress", CloseWindowOnBackPress)("ReturnValue", ReturnValue);
    f("AnimationController", AnimationController)("BlurredBackground", BlurredBackground);
    f("WindowOccludesView", WindowOccludesView)("ActionOnBeingOccluded", ActionOnBeingOccluded);
}

void BaseWindowController::DescribeMethods(Methods& m) {
    m("CloseWindow", this, &BaseWindowController::CloseWithoutResult);
}

void BaseWindowController::OnCreated() {
    // What content has set is kept. The blur is looked for among inactive children too.
    if (!AnimationController) AnimationController = GetComponent<AWindowAnimationController>();
    if (!BlurredBackground) BlurredBackground = GetComponentInChildren<WindowBackgroundBlur>(Inactive::Include);
}

void BaseWindowController::Awake() {
    BaseParentViewBehaviour::Awake();
    Group().Alpha = 1;
    Object().GetOrAddComponent<GraphicRaycaster>();
    // Without an animation controller there is nothing to subscribe to; the handlers then call
    // OnOpenFinished and OnCloseFinished themselves.
    if (!AnimationController) return;
    AnimationController->OnOpenAnimationFinishedSignal.Add(this, &BaseWindowController::OnOpenFinished);
    AnimationController->OnCloseAnimationFinishedSignal.Add(this, &BaseWindowController::OnCloseFinished);
}

void BaseWindowController::OnDestroy() {
    BaseParentViewBehaviour::OnDestroy();
    if (AnimationController) {
        AnimationController->OnOpenAnimationFinishedSignal.RemoveAll(this);
        AnimationController->OnCloseAnimationFinishedSignal.RemoveAll(this);
    }
    if (BlurredBackground) BlurredBackground->ReleaseBackground();
    OnCloseRequestSignal.Clear();
    _uniqueWindowId = -1;
}

CanvasGroup& BaseWindowController::Group() const {
    return *Object().GetOrAddComponent<CanvasGroup>();
}

void BaseWindowController::CloseWindow(const Payload& result, const WindowClosedCallback& onClosed) {
    // Nothing closes here. The first argument tells the listener whether to close at once.
    OnCloseRequestSignal.Dispatch(false, result, onClosed);
}

void BaseWindowController::CloseWindowImmediately(const Payload& result, const WindowClosedCallback& onClosed) {
    OnCloseRequestSignal.Dispatch(true, result, onClosed);
}

void BaseWindowController::HandleBackKeyPress() {
    // The key must not replace the answer of a window that is already leaving.
    if (_state == WindowState::Closing) return;
    // The window's own setting comes first. Otherwise the first button that answers the key is
    // pressed, and with none the key does nothing.
    if (CloseWindowOnBackPress) return CloseWindow(ReturnValue ? ReturnValue->GetValue() : Payload());
    for (const Ref<CloseWindowButton>& button : GetComponentsInChildren<CloseWindowButton>()) {
        if (button->AnswersBackKey) return button->Press();
    }
}

bool BaseWindowController::HandleGameEvent(std::string_view eventId, const Payload& param) {
    if (eventId != CloseWindowEvent::EventName) return false;
    // An event without a request closes nothing, yet the answer is still true.
    if (param.HasValue()) {
        const auto& request = param.As<CloseWindowEvent>();
        OnCloseRequestSignal.Dispatch(request.Immediately, request.Result, {});
    }
    return true;
}

std::shared_ptr<WindowDetail> BaseWindowController::GetOpenedWindowDetail() const {
    return _manager ? _manager->GetOpenedWindow(_uniqueWindowId) : nullptr;
}

void BaseWindowController::SetInteractive(bool interactive) {
    _explicitInteractive = interactive;
    UpdateInteractivity();
}

void BaseWindowController::UpdateInteractivity() {
    const bool animating = AnimationController && AnimationController->IsAnimating();
    // All three conditions must hold. A SetInteractive(true) during an animation therefore shows
    // no effect yet, but the wish is kept and the next update after the animation applies it.
    Group().Interactable = IsViewVisible() && _explicitInteractive && !animating;
}

void BaseWindowController::WindowWillOpen(WindowHidingBehaviour hiding) {
    // Both are reset so that OnWindowReady can run once more for this opening.
    _hasFocus = false;
    _windowReady = false;
    // A window that closed while it was covered comes back uncovered.
    const bool wasDeactivated =
        std::exchange(_isOccluded, false) && ActionOnBeingOccluded == WindowOccludedAction::Deactivate;
    if (wasDeactivated && hiding == WindowHidingBehaviour::Hide) ActivateWindow();

    if (!BlurredBackground || _manager->TurnOffBlurredBackgrounds) return;
    // The window must not be part of its own background.
    const float alpha = std::exchange(Group().Alpha, 0.0f);
    // The manager names the layers to leave out, so the mask is inverted: ignoring layer 5 sets
    // every bit but bit 5.
    BlurredBackground->CreateBackground(~_manager->BlurredBackgroundIgnoreLayers);
    Group().Alpha = alpha;
}

void BaseWindowController::WindowOpeningImmediatelyHandler(Action onOpened) {
    _onOpenFinished = std::move(onOpened);
    if (AnimationController) AnimationController->SetToOpenedState();
    OnOpenFinished();
}

void BaseWindowController::WindowOpeningHandler(Action onOpened) {
    if (!AnimationController) return WindowOpeningImmediatelyHandler(std::move(onOpened));

    // Stored before the animation starts, so that one which finishes at once would still find its
    // callback.
    _onOpenFinished = std::move(onOpened);
    // Touches are caught from the start, although the controls stay off while the animation runs,
    // so taps do not fall through to what lies below.
    Group().BlocksRaycasts = true;
    AnimationController->StartOpenAnimation();
    UpdateInteractivity();
}

void BaseWindowController::OnOpenFinished() {
    Group().BlocksRaycasts = true;
    UpdateInteractivity();
    WindowManager::RunWindowHook(*this, [this] { OnWindowOpened(); });
    // Each callback is taken out before it runs, so it runs once, and one that it sets for a later
    // opening is not wiped.
    std::exchange(_onOpenFinished, {})();
    std::exchange(OpenFinishedCallback, {})();
    // Comes last because the hook and the callbacks may have changed the state or the focus.
    CheckReady();
}

void BaseWindowController::CheckReady() {
    if (_windowReady || _state != WindowState::Opened || !_hasFocus) return;
    // Set ahead of the hook, so that a change of focus made inside it cannot run the hook a second
    // time. A window opened without focus gets here later, from SetFocus.
    _windowReady = true;
    WindowManager::RunWindowHook(*this, [this] { OnWindowReady(); });
}

void BaseWindowController::WindowClosingHandler(const Action& onClosed) {
    if (AnimationController) {
        Group().Interactable = false;
        // OnCloseFinished is not called here: it comes through the signal that Awake subscribed
        // to.
        AnimationController->StartCloseAnimation(onClosed);
    } else {
        OnCloseFinished();
        onClosed();
    }
}

void BaseWindowController::WindowClosingImmediatelyHandler(const Action& onClosed) {
    Group().Interactable = false;
    FinishAnimation();
    // The callback runs before the clean-up here. If it opens the window again, the state test in
    // OnCloseFinished keeps the new opening's touches and background.
    onClosed();
    OnCloseFinished();
}

void BaseWindowController::FinishAnimation() {
    if (AnimationController) AnimationController->FinishAnimation();
}

void BaseWindowController::OnCloseFinished() {
    // A closed callback may have opened the window again by now.
    if (_state == WindowState::Opening || _state == WindowState::Opened) return;
    Group().BlocksRaycasts = false;
    if (BlurredBackground) BlurredBackground->ReleaseBackground();
}

void BaseWindowController::ShowWindowInternal() {
    Group().Alpha = 1;
    Group().BlocksRaycasts = true;
    Object().GetOrAddComponent<GraphicRaycaster>()->SetEnabled(true);
    ShowWindow();
    OnShowView(this);
    // Must follow OnShowView, since it reads IsViewVisible.
    UpdateInteractivity();
}

void BaseWindowController::HideWindowInternal() {
    // The hook runs while the window can still be seen, just as ShowWindow runs once it can be
    // seen again.
    HideWindow();
    Group().Alpha = 0;
    Group().BlocksRaycasts = false;
    Object().GetOrAddComponent<GraphicRaycaster>()->SetEnabled(false);
    OnHideView(this);
    UpdateInteractivity();
}

void BaseWindowController::SetState(WindowState state) {
    _state = state;
    OnWindowStateChange();
}

void BaseWindowController::SetFocus(bool focus) {
    _hasFocus = focus;
    OnWindowFocusChange(focus);
    OnWindowStateChange();
    // Focus may be the last thing an opened window was waiting for; losing it does not take
    // readiness back.
    CheckReady();
}

void BaseWindowController::SetOccluded(bool occluded) {
    // A repeated value ends here, so a covered window is not hidden or deactivated twice.
    if (std::exchange(_isOccluded, occluded) == occluded) return;
    OnWindowOccludedChange(occluded);
    switch (ActionOnBeingOccluded) {
        case WindowOccludedAction::Hide: occluded ? HideWindowInternal() : ShowWindowInternal(); break;
        case WindowOccludedAction::Deactivate: occluded ? DeactivateWindow() : ActivateWindow(); break;
        case WindowOccludedAction::None: break;
    }
    OnWindowStateChange();
}

}  // namespace framework
