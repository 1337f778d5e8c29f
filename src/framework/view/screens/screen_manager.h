#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/loader/has_loading_routine.h"
#include "framework/core/root/service.h"
#include "framework/view/screens/screen_controller.h"
#include "framework/view/screens/screen_detail.h"

namespace framework {

class IScreenTransitionManager;
class WindowManager;

// When the screens marked Preload are loaded. With Disabled, no screen is kept after it has been left.
BOOST_DEFINE_ENUM_CLASS(ScreensPreloadTime, Disabled, OnCreate, OnStart, OnFirstScreenChange, Manual, InLoadingRoutine)

// Changes between screens, which are scenes loaded beside the persistent one. It tells the active screen when windows
// take the focus or cover it, and sends the back key to whichever of them has the focus.
class ScreenManager : public AServiceManager<ScreenManager>, public IHasLoadingRoutine {
public:
    void Describe(Fields& f) override;

    // Starts a change, which ends on a later frame. False if the name is empty or another change is running.
    // Changing to the active screen reloads it.
    bool ChangeScreen(std::string_view name, ScreenParameters parameters = {});
    bool IsChanging() const { return _isChanging; }
    // Empty before the first change.
    std::string_view CurrentScreenID() const;
    Ref<BaseScreenController> ActiveSceneController() const;
    // Makes the record if there is none yet.
    std::shared_ptr<ScreenDetail> GetScreenDetail(std::string_view name);

    // The player's switch, kept between runs. While it is off, only essential screens are preloaded and kept.
    static bool PreloadUserTurnedOn();
    static void SetPreloadUserTurnedOn(bool on);
    bool Preloaded() const { return _preloaded; }
    // Only for PreloadTime Manual. The callback learns whether this call did a full preload.
    void PreloadScreens(Callback<void(bool)> onResult = {});
    Routine LoadingRoutine() override;
    float GetLoadingProgress() override;

    // Unloads every screen.
    void UnloadManager(Action onComplete = {});
    // Lets go of the window manager and the listeners.
    void Dispose();
    // Both of these.
    void DestroyManager(Action onComplete = {});

    Signal<> OnScreenWillChangeSignal;
    // The new screen, and the old one if there is any.
    Signal<const Ref<BaseScreenController>&, const Ref<BaseScreenController>&> OnScreenStartChangingSignal;
    Signal<const std::string&> OnScreenChangedSignal;
    Signal<> OnPreloadCompleteSignal;

    Ref<framework::WindowManager> WindowManager;
    bool UseTransitionManager = true;
    // The engine's loading pace while a screen that has none of its own is brought in.
    LoadPriority DefaultLoadThreadPriority = LoadPriority::High;
    // Frames between loading a screen and showing it.
    int ScreenLoadToShowDelay = 0;
    ScreensPreloadTime PreloadTime = ScreensPreloadTime::OnFirstScreenChange;
    std::vector<ScreenPreloadSettings> ScreenPreloadSetting;

private:
    using Detail = std::shared_ptr<ScreenDetail>;

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine Preload(Callback<void(bool)> onResult = {});
    Routine Change(std::string name, ScreenParameters parameters);
    Routine SwitchTo(Detail next, ScreenParameters parameters);
    Routine BringIn(Detail next);
    void AnnounceClosing();
    void Activate(const Detail& next, const ScreenParameters& parameters);
    void HandOver(const Detail& old);
    void CatchUpWithWindows();
    void OnWindowEvent(WindowEventType type, const std::shared_ptr<WindowDetail>& window);
    void OnViewOcclusionChange(bool occluded);
    Routine UnloadAllScreens(Action onComplete);

    std::vector<Detail> _screens;
    Detail _active;
    float _preloadProgress = 0;
    bool _preloaded = false;
    bool _isChanging = false;
    bool _viewOccluded = false;
};

}  // namespace framework
