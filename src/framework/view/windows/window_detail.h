#pragma once

#include <memory>
#include <optional>

#include "framework/view/windows/window_definition.h"
#include "framework/view/windows/window_events.h"

namespace framework {

class BaseWindowController;

// The record of one window instance. It may be kept after the window is gone: it then has no controller and its state
// is Undefined, but it still knows its definition and id.
class WindowDetail : public Tracked, public std::enable_shared_from_this<WindowDetail> {
public:
    const std::shared_ptr<WindowDefinition>& Definition() const { return _definition; }
    // Counts from 1. A pooled window keeps its id through all its openings.
    int UniqueID() const { return _uniqueId; }
    const Ref<BaseWindowController>& WindowController() const { return _controller; }
    Ref<SceneObject> RootSceneObject() const;
    WindowState State() const { return _state; }
    bool HasFocus() const { return _hasFocus; }

    void SetWindowResult(Payload result);

    // Listeners of these three are called once and forgotten.
    Signal<const std::shared_ptr<WindowDetail>&> OnOpened;
    Signal<const std::shared_ptr<WindowDetail>&, const std::optional<WindowReturnData>&> OnClosing;
    Signal<const WindowReturnData&> OnClosed;
    // These are forgotten when the window has closed.
    Signal<const std::shared_ptr<WindowDetail>&> OnStateChange;

    // The close requests of all windows, and whether they want to skip the animation.
    static inline PerRunSignal<const std::shared_ptr<WindowDetail>&, bool> WindowCloseRequest;

private:
    friend class WindowManager;
    friend class WindowDetailPool;

    // What is owed to those who wait for one opening to end. It leaves the record before the window can be reopened.
    struct Farewell {
        Signal<const WindowReturnData&> Listeners;
        WindowReturnData Data;
    };

    // Makes an instance of the window for this record. False, with nothing left behind, if there is no such template
    // or it has no window controller.
    bool LoadWindow(const std::shared_ptr<WindowDefinition>& definition, SceneObject& parent);
    // Makes a record without a window, its callbacks, result or id, as good as new. Only for one that nobody else
    // holds.
    void Recycle();

    void SetState(WindowState state);
    void SetFocus(bool focus);
    void OnCloseRequest(bool immediately, const Payload& result, const WindowClosedCallback& onClosed);
    // Bring the window back, and put it away.
    void OpenBehavior();
    void ClosedBehavior(bool onPreload);
    Farewell TakeFarewell();
    void DestroyInstance();

    std::shared_ptr<WindowDefinition> _definition;
    Ref<BaseWindowController> _controller;
    std::optional<WindowReturnData> _returnData;
    int _uniqueId = 0;
    // Tells one opening of a pooled window from the next.
    int _openings = 0;
    WindowState _state = WindowState::Undefined;
    bool _hasFocus = false;
};

}  // namespace framework
