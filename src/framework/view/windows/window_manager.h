#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/loader/has_loading_routine.h"
#include "framework/core/root/service.h"
#include "framework/view/windows/window_controller.h"
#include "framework/view/windows/window_detail.h"
#include "framework/view/windows/window_detail_pool.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager_interface.h"
#include "framework/view/windows/windows_storage.h"

namespace engine {
class Camera;
}

namespace framework {

// Opens and closes every window, pools their instances, and tracks which has the focus and which are covered.
// Any listener or hook may open and close windows in its turn.
class WindowManager : public AServiceManager<WindowManager>, public IWindowManager, public IHasLoadingRoutine {
public:
    void Describe(Fields& f) override;

    Window OpenWindowOnRoot(const WindowKey& key, const Payload& context = {},
                            const WindowClosedCallback& onClosed = {},
                            const WindowOpenedCallback& onOpened = {}) override;
    Window OpenWindow(const WindowKey& key, const Window& parent, const Payload& context = {},
                      const WindowClosedCallback& onClosed = {}, const WindowOpenedCallback& onOpened = {}) override;
    Window OpenWindow(const WindowKey& key, const BaseWindowController& parent, const Payload& context = {},
                      const WindowClosedCallback& onClosed = {}, const WindowOpenedCallback& onOpened = {}) override;

    bool CloseWindow(Window window, const Payload& result = {}) override;
    bool CloseWindow(const WindowKey& key, const Payload& result = {}) override;
    bool CloseWindowImmediately(Window window) override;
    bool CloseWindowImmediately(const WindowKey& key) override;
    void CloseAllWindows();
    void CloseAllWindowsImmediately();

    std::shared_ptr<WindowDefinition> GetWindowDefinitionFromID(std::string_view id) const override;
    // In the order opened. A window is open from the start of its opening to the end of its closing.
    const std::vector<Window>& OpenedWindows() const { return _openedWindows; }
    Window GetOpenedWindow(int uniqueId) const override;
    Window GetOpenedWindow(const WindowKey& key) const;
    bool IsWindowOpened(const Window& window) const;
    bool IsWindowOpened(const WindowKey& key) const { return GetOpenedWindow(key) != nullptr; }
    Window GetPreloadedWindow(const WindowKey& key) const;
    bool IsWindowPreloaded(const WindowKey& key) const { return GetPreloadedWindow(key) != nullptr; }
    // The open windows whose objects are active, as they are drawn: from the bottom up.
    std::vector<Window> StackedWindows() const;
    Window GetTopWindow(const std::vector<std::string_view>& windowsToIgnore = {}) const;
    // The open window that the object is part of.
    static Window GetParentWindowDetail(const SceneObject& object);
    const Window& WindowDetailInFocus() const { return _windowInFocus; }
    bool ViewOccluded() const { return _viewOccluded; }
    // Game events that no window has stopped leave through this node.
    const Ref<EventBehaviour>& RootViewEventBehaviour() const { return _rootEvents; }
    Ref<Camera> RootCamera() const;

    // The player's switch, kept between runs. While it is off, no window is preloaded or pooled.
    static bool PreloadUserTurnedOn();
    static void SetPreloadUserTurnedOn(bool on);
    void PreloadWindows();
    void PreloadWindowsAsync(Action onFinished = {}, Callback<void(float)> onProgress = {});
    Window PreloadWindow(const std::shared_ptr<WindowDefinition>& definition);
    Window PreloadWindowOnce(const std::shared_ptr<WindowDefinition>& definition);
    bool WindowsPreloadDone() const { return _preloadDone; }
    Routine LoadingRoutine() override;
    float GetLoadingProgress() override { return _preloadProgress; }

    void AddViewToTopUI(RectTransform& root, EventBehaviour& rootBehaviour);
    void RemoveViewFromTopUI(EventBehaviour& rootBehaviour);
    // Closes and destroys all windows, and leaves the manager unable to open more.
    void DestroyManager();

    // Runs one of a window's hooks. An exception goes to OnWindowError if anyone listens; else to the caller, if
    // RethrowErrorInWindows is set; else to the log. Answers whether the hook ran to its end.
    static bool RunWindowHook(const Component& window, const std::function<void()>& hook);
    static inline PerRunSignal<const std::exception&> OnWindowError;
    static inline PerRun<bool> RethrowErrorInWindows;

    Signal<bool> OnViewOcclusionChangeSignal;
    Signal<> OnManagerInitializedSignal;
    Signal<> OnWindowsPreloadedSignal;

    // Views above all windows; the windows; and what is switched off while they cover the view.
    Ref<RectTransform> TopUI;
    Ref<RectTransform> MainUI;
    Ref<RectTransform> BottomUI;
    std::vector<std::shared_ptr<WindowDefinition>> WindowDefinitions;
    bool PreloadEnabled = true;
    bool PreloadWindowsOnStart = true;
    bool PreloadInRoutine = false;
    bool HideBottomUIWhenOccluded = true;

private:
    // One opening of one window. Hooks may end it at any point, even reopen the window, so each step checks first.
    struct Visit {
        Window Record;
        int Opening;
    };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Window LoadWindow(const std::shared_ptr<WindowDefinition>& definition);
    void Place(BaseWindowController& controller, const Window& parent);
    bool BeginOpening(const Visit& visit, const Payload& context);
    void CompleteOpening(const Visit& visit);
    void AbandonOpening(const Visit& visit);
    void OnCloseRequest(const Window& window, bool immediately);
    void BeginClosing(const Visit& visit);
    void CleanUp(const Visit& visit);
    Action CleanUpOf(const Visit& visit);
    void TakeOffStage(const Window& window);
    void Discard(const Window& window);
    bool Lasts(const Visit& visit) const;
    void UpdateFocus();
    void UpdateOcclusion();

    bool KeepsWindows() const { return PreloadEnabled && PreloadUserTurnedOn(); }
    std::vector<std::shared_ptr<WindowDefinition>> DefinitionsToPreload() const;
    Routine PreloadRoutine(Action onFinished, Callback<void(float)> onProgress);
    void FinishPreloading();

    WindowsStorage _allWindows;
    WindowDetailPool _windowDetailPool;
    std::vector<Window> _openedWindows;
    Window _windowInFocus;
    Ref<BaseParentViewBehaviour> _topView;
    Ref<EventBehaviour> _mainEvents;
    Ref<EventBehaviour> _rootEvents;
    int _occlusionUpdates = 0;
    float _preloadProgress = 0;
    bool _preloadDone = false;
    bool _viewOccluded = false;
};

}  // namespace framework
