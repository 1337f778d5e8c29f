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

// A screen's life, in order, and the three states that it is told about.
class IScreenController {
public:
    virtual ~IScreenController() = default;

    // Runs once, after loading; the screen counts as loaded only when it has ended.
    virtual Routine InitializeScreen() = 0;
    virtual void PrepareScreen(const ScreenParameters& parameters) = 0;
    virtual void OnScreenOpened() = 0;
    virtual void OnScreenClosing() = 0;

    virtual bool IsActive() const = 0;
    virtual bool HasFocus() const = 0;
    virtual bool IsOccluded() const = 0;

protected:
    // At the first focus after each opening.
    virtual void OnScreenReady() {}
    virtual void OnScreenActiveChange(bool /*active*/) {}
    virtual void OnScreenFocusChange(bool /*focus*/) {}
    virtual void OnScreenOccludedChange(bool /*occluded*/) {}
};

// Sits on a root object of a screen's scene, at the top of its view tree. Game screens override the hooks.
class BaseScreenController : public BaseParentViewBehaviour,
                             public IScreenController,
                             public IRootParentBehaviour,
                             public IBackKeyHandler {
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

    bool IsActive() const override { return _isActive; }
    bool HasFocus() const override { return _hasFocus; }
    bool IsOccluded() const override { return _isOccluded; }

    // For the screen manager, in the order of a screen's life.
    void HideScreenAfterLoad();
    Routine InitializeScreen() override { co_return; }
    void SetActive(bool active);
    void PrepareScreen(const ScreenParameters& /*parameters*/) override {}
    void OnScreenOpened() override {}
    void SetFocus(bool focus);
    void SetOccluded(bool occluded);
    void HandleBackKeyPress() override {}
    // An override must call this.
    void OnScreenClosing() override { _hadFocus = false; }
    virtual void OnScreenWillDestroy() {}

    bool HideScreenOnLoad = true;
    ScreenOcclusionMode OcclusionMode = ScreenOcclusionMode::NoAction;

protected:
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
