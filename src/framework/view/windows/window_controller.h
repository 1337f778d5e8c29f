#pragma once

#include <memory>

#include "framework/view/views/parent_view_behaviour.h"
#include "framework/view/windows/window_definition.h"
#include "framework/view/windows/window_events.h"

namespace engine {
class CanvasGroup;
}

namespace framework {

class ACustomReturnValue;
class AWindowAnimationController;
class WindowBackgroundBlur;
class IWindowManager;
class WindowManager;

// From when a window counts as covering all that lies below it.
BOOST_DEFINE_ENUM_CLASS(WindowOccludingView, Never, SinceOpening, SinceOpened)
BOOST_DEFINE_ENUM_CLASS(WindowOccludedAction, None, Hide, Deactivate)

// Sits on a window's root, and takes it through opening and closing for the manager. Game windows override the hooks.
class BaseWindowController : public BaseParentViewBehaviour, public IRootParentBehaviour, public IBackKeyHandler {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    // A window that is still opening refuses the animated close, but keeps the result and the callback for later.
    void CloseWindow(const Payload& result = {}, const WindowClosedCallback& onClosed = {});
    void CloseWindowImmediately(const Payload& result = {}, const WindowClosedCallback& onClosed = {});
    void HandleBackKeyPress() override;

    // Null unless the window is open.
    std::shared_ptr<WindowDetail> GetOpenedWindowDetail() const;
    int UniqueWindowID() const { return _uniqueWindowId; }
    WindowState State() const { return _state; }
    bool HasFocus() const { return _hasFocus; }
    bool IsOccluded() const { return _isOccluded; }
    // The window's own wish. It takes no input either while it is hidden or animating.
    bool IsInteractive() const { return _explicitInteractive; }
    void SetInteractive(bool interactive);

    // Scales real time for waits that are measured in the window's own time.
    float WindowTimeScale = 1;
    // Without it, the back key presses the close button that answers it, if there is one.
    bool CloseWindowOnBackPress = false;
    // The result when the back key closes the window.
    std::shared_ptr<ACustomReturnValue> ReturnValue;
    // Unless set, these are looked for in the window.
    Ref<AWindowAnimationController> AnimationController;
    Ref<WindowBackgroundBlur> BlurredBackground;
    WindowOccludingView WindowOccludesView = WindowOccludingView::Never;
    WindowOccludedAction ActionOnBeingOccluded = WindowOccludedAction::None;

    // Called once, when the window has next finished opening.
    Action OpenFinishedCallback;
    Signal<bool, const Payload&, const WindowClosedCallback&> OnCloseRequestSignal;

protected:
    // An exception from here, such as that of Payload::As, cancels the opening.
    virtual void PrepareToOpenWindow(const Payload& /*context*/) {}
    virtual void OnWindowOpening() {}
    virtual void OnWindowOpened() {}
    // Once for each opening, as soon as the window is both open and in focus.
    virtual void OnWindowReady() {}
    virtual void OnWindowClosing() {}
    // The window has been put away, after closing or straight after being preloaded.
    virtual void OnWindowClosed(bool /*onPreload*/) {}
    virtual void OnWindowWillBeDestroyed() {}
    virtual void OnWindowFocusChange(bool /*hasFocus*/) {}
    virtual void OnWindowOccludedChange(bool /*isOccluded*/) {}
    // Follows every change of state, focus or occlusion.
    virtual void OnWindowStateChange() {}
    virtual void ShowWindow() {}
    virtual void HideWindow() {}
    virtual void ActivateWindow() { Object().SetActive(true); }
    virtual void DeactivateWindow() { Object().SetActive(false); }

    // An override must call these.
    bool HandleGameEvent(std::string_view eventId, const Payload& param) override;
    void OnCreated() override;
    void Awake() override;
    void OnDestroy() override;

private:
    friend class WindowDetail;
    friend class WindowManager;

    void WindowWillOpen(WindowHidingBehaviour hiding);
    void WindowOpeningHandler(Action onOpened);
    void WindowOpeningImmediatelyHandler(Action onOpened);
    void WindowClosingHandler(const Action& onClosed);
    void WindowClosingImmediatelyHandler(const Action& onClosed);
    void EndClosingInProgress() { FinishAnimation(); }
    void FinishAnimation();
    void ShowWindowInternal();
    void HideWindowInternal();
    void SetState(WindowState state);
    void SetFocus(bool focus);
    void SetOccluded(bool occluded);

    void OnOpenFinished();
    void OnCloseFinished();
    void CheckReady();
    void UpdateInteractivity();
    void CloseWithoutResult() { CloseWindow(); }
    CanvasGroup& Group() const;

    Ref<IWindowManager> _manager;
    Action _onOpenFinished;
    int _uniqueWindowId = 0;
    WindowState _state = WindowState::Undefined;
    bool _hasFocus = false;
    bool _isOccluded = false;
    bool _explicitInteractive = true;
    bool _windowReady = false;
};

}  // namespace framework
