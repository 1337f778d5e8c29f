#pragma once

#include <memory>
#include <vector>

#include "framework/view/views/parent_view_behaviour.h"
#include "framework/view/windows/window_events.h"

namespace framework {

using ScreenParameters = std::vector<Payload>;

// Whether a screen only hears that windows cover it, or is also hidden meanwhile.
BOOST_DEFINE_ENUM_CLASS(ScreenOcclusionMode, NoAction, Hide)

// For a screen controller that wants every window event while it is the active screen.
class IWindowManagerUpdateCallback {
public:
    virtual ~IWindowManagerUpdateCallback() = default;
    virtual void OnWindowManagerUpdate(WindowEventType type, const std::shared_ptr<WindowDetail>& window) = 0;
};

// Sits on a root object of a screen's scene, at the top of its view tree. Game screens override the hooks.
class BaseScreenController : public BaseParentViewBehaviour, public IRootParentBehaviour, public IBackKeyHandler {
public:
    // The first one on the scene's root objects.
    static Ref<BaseScreenController> Of(const Scene& scene);
    // The first parameter of that type, or null.
    template <class T>
    static const T* GetParam(const ScreenParameters& parameters) {
        for (const Payload& parameter : parameters) {
            if (const T* match = parameter.Find<T>()) return match;
        }
        return nullptr;
    }

    void Describe(Fields& f) override;

    bool IsActive() const { return _isActive; }
    bool HasFocus() const { return _hasFocus; }
    bool IsOccluded() const { return _isOccluded; }

    // For the screen manager, in the order of a screen's life.
    void HideScreenAfterLoad();
    // Runs once, after loading; the screen counts as loaded only when it has ended.
    virtual Routine InitializeScreen() { co_return; }
    void SetActive(bool active);
    virtual void PrepareScreen(const ScreenParameters& /*parameters*/) {}
    virtual void OnScreenOpened() {}
    void SetFocus(bool focus);
    void SetOccluded(bool occluded);
    void HandleBackKeyPress() override {}
    // An override must call this.
    virtual void OnScreenClosing() { _hadFocus = false; }
    virtual void OnScreenWillDestroy() {}

    bool HideScreenOnLoad = true;
    ScreenOcclusionMode OcclusionMode = ScreenOcclusionMode::NoAction;

protected:
    // At the first focus after each opening.
    virtual void OnScreenReady() {}
    virtual void OnScreenActiveChange(bool /*active*/) {}
    virtual void OnScreenFocusChange(bool /*focus*/) {}
    virtual void OnScreenOccludedChange(bool /*occluded*/) {}
    // Just before the linked views are shown or hidden.
    virtual void ShowScreen() {}
    virtual void HideScreen() {}

    void ShowScreenInternal();
    void HideScreenInternal();

private:
    bool _isActive = false;
    bool _hasFocus = false;
    bool _isOccluded = false;
    bool _hadFocus = false;
};

}  // namespace framework
