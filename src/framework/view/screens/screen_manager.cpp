/*
 * Moves the game from one screen to another, one change at a time, as a routine spread over
 * several frames. ChangeScreen starts Change, which preloads if that is due and then lets SwitchTo
 * announce the closing, load the new scene, make it active and dispose of the old one, with a
 * transition around these steps if one is found. The records in _screens hold the scenes, and
 * _active points to the current one. While _isChanging is set, focus and occlusion are left alone;
 * CatchUpWithWindows applies them at the end. Window events and the back key reach the screen
 * through its controller.
 */
#include "framework/view/screens/screen_manager.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "framework/view/screens/screen_transition.h"
#include "framework/view/windows/window_manager.h"

namespace framework {
namespace {

constexpr std::string_view PreloadTurnedOnKey = "Quor_Screen_PreloadTurnedOn";

// A fault in one of a screen's hooks is logged, and the change goes on.
template <class Call>
void Tell(const Ref<BaseScreenController>& screen, Call call) {
    // Without a screen nothing is called, so callers may pass ActiveSceneController() as it is.
    if (screen) Guarded(*screen, [&] { call(*screen); });
}

}  // namespace

REGISTER_TYPE(ScreenManager);

void ScreenManager::Describe(Fields& f) {
    AServiceManager::Describe(f);
    f("WindowManager", WindowManager)("UseTransitionManager", UseTransitionManager);
    f("DefaultLoadThreadPriority", DefaultLoadThreadPriority);
    f("ScreenLoadToShowDelay", ScreenLoadToShowDelay);
    f("PreloadTime", PreloadTime)("ScreenPreloadSetting", ScreenPreloadSetting);
}

void ScreenManager::Awake() {
    AServiceManager::Awake();
    for (const ScreenPreloadSettings& settings : ScreenPreloadSetting) {
        const Detail screen = GetScreenDetail(settings.ID);
        screen->Settings = settings;
        if (!settings.LoadThreadPriority) continue;
        screen->ChangeLoadPriority = true;
        screen->LoadThreadPriority = *settings.LoadThreadPriority;
    }
    // This follows the loop because Preload picks its screens from the records made there.
    if (PreloadTime == ScreensPreloadTime::OnCreate) StartRoutine(Preload());
    if (!WindowManager) return;
    WindowManager->OnWindowEventSignal.Add(this, &ScreenManager::OnWindowEvent);
    WindowManager->OnViewOcclusionChangeSignal.Add(this, &ScreenManager::OnViewOcclusionChange);
}

void ScreenManager::Start() {
    if (PreloadTime == ScreensPreloadTime::OnStart) StartRoutine(Preload());
}

void ScreenManager::Update() {
    if (!Input::WasPressed(Key::Back)) return;
    const Ref<BaseScreenController> screen = ActiveSceneController();
    if (!screen) return;
    // Only one of the two gets the key: the screen if it has the focus, otherwise the window that
    // has it.
    if (screen->HasFocus()) {
        screen->HandleBackKeyPress();
    } else if (WindowManager && WindowManager->WindowDetailInFocus()) {
        WindowManager->WindowDetailInFocus()->WindowController()->HandleBackKeyPress();
    }
}

std::string_view ScreenManager::CurrentScreenID() const {
    return _active ? std::string_view(_active->ScreenName()) : std::string_view();
}

Ref<BaseScreenController> ScreenManager::ActiveSceneController() const {
    return _active ? _active->ScreenController() : nullptr;
}

// An unknown name gets a new record of type UnloadOnExit, so a wrong name shows only when its load
// fails. Records are never removed, and the same name keeps giving the same one.
std::shared_ptr<ScreenDetail> ScreenManager::GetScreenDetail(std::string_view name) {
    const auto found = std::ranges::find(_screens, name, &ScreenDetail::ScreenName);
    return found != _screens.end() ? *found : _screens.emplace_back(std::make_shared<ScreenDetail>(std::string(name)));
}

bool ScreenManager::PreloadUserTurnedOn() {
    // The default of 1 leaves preloading on until something turns it off.
    return Preferences::GetInt(PreloadTurnedOnKey, 1) == 1;
}

void ScreenManager::SetPreloadUserTurnedOn(bool on) {
    Preferences::SetInt(PreloadTurnedOnKey, on ? 1 : 0);
}

void ScreenManager::PreloadScreens(Callback<void(bool)> onResult) {
    if (PreloadTime == ScreensPreloadTime::Manual) {
        StartRoutine(Preload(std::move(onResult)));
    } else {
        onResult(false);
    }
}

Routine ScreenManager::LoadingRoutine() {
    if (PreloadTime == ScreensPreloadTime::InLoadingRoutine) co_await Preload();
}

float ScreenManager::GetLoadingProgress() {
    // With any other PreloadTime the loading routine has nothing to do, so it counts as finished.
    return PreloadTime == ScreensPreloadTime::InLoadingRoutine ? _preloadProgress : 1;
}

Routine ScreenManager::Preload(Callback<void(bool)> onResult) {
    if (_preloaded) {
        onResult(false);
        co_return;
    }

    const bool isTurnedOn = PreloadUserTurnedOn();
    // A copy, since GetScreenDetail may add records while this routine waits between frames.
    std::vector<Detail> wanted = _screens;
    std::erase_if(wanted, [&](const Detail& screen) {
        const bool isMarked = screen->Settings.PreloadType == ScreenPreloadType::Preload;
        // With the switch off, a screen marked Preload is dropped unless it is essential; an
        // essential one stays whatever its type.
        return !screen->Settings.Essential && !(isMarked && isTurnedOn);
    });
    for (const Detail& screen : wanted) screen->LoadScreen(*this);
    // The loads run side by side. The wait is for loading to end, not for success, so a failed
    // screen does not hold it up. Two screens at 1 and 0.5 give 1.5 / 2 = 0.75. With no screens
    // the loop is skipped, and with it the division by zero.
    while (std::ranges::any_of(wanted, &ScreenDetail::IsLoading)) {
        float sum = 0;
        for (const Detail& screen : wanted) sum += screen->LoadProgress();
        _preloadProgress = sum / static_cast<float>(wanted.size());
        co_await NextFrame();
    }

    _preloadProgress = 1;
    // Two preloads can both pass the test at the top and wait here together; the exchange lets
    // only the first to finish dispatch the signal.
    if (!std::exchange(_preloaded, true)) OnPreloadCompleteSignal.Dispatch();
    // With the switch off the answer is false, even if the essential screens loaded well.
    onResult(isTurnedOn && std::ranges::none_of(wanted, &ScreenDetail::LoadError));
}

bool ScreenManager::ChangeScreen(std::string_view name, ScreenParameters parameters) {
    if (name.empty() || _isChanging) return false;
    // Set before the routine starts, so that a second call in the same frame is refused. The name
    // is copied because the routine outlives the caller's view of it.
    _isChanging = true;
    StartRoutine(Change(std::string(name), std::move(parameters)));
    return true;
}

Routine ScreenManager::Change(std::string name, ScreenParameters parameters) {
    const Detail next = GetScreenDetail(name);
    // An exception must not leave this routine, or _isChanging would stay set and ChangeScreen
    // would refuse from then on.
    try {
        OnScreenWillChangeSignal.Dispatch();
        if (PreloadTime == ScreensPreloadTime::OnFirstScreenChange) co_await Preload();
        co_await SwitchTo(next, std::move(parameters));
    } catch (const std::exception& error) {
        Log::Error("The change to the screen '{}' failed: {}", name, error.what());
    }

    // Cleared before the hooks below, so that OnScreenOpened may itself start the next change.
    _isChanging = false;
    // Both tests are needed: after a failed load _active is still the old screen, and after a
    // failed reload it is this one without a scene.
    const bool arrived = _active == next && next->IsLoaded();
    if (arrived) Tell(next->ScreenController(), std::mem_fn(&IScreenController::OnScreenOpened));
    CatchUpWithWindows();
    if (arrived) OnScreenChangedSignal.Dispatch(name);
}

Routine ScreenManager::SwitchTo(Detail next, ScreenParameters parameters) {
    // Kept here because Activate moves _active on, while HandOver still needs the screen that was
    // left.
    const Detail old = _active;
    AnnounceClosing();
    const Ref<IScreenTransitionManager> transition =
        UseTransitionManager ? AGame::Service<IScreenTransitionManager>() : nullptr;
    // The phases may run only if this answers true; otherwise the transition manager holds no
    // transition to play.
    const bool animates = transition && transition->PrepareTransition(CurrentScreenID(), next->ScreenName());
    if (animates) {
        if (old) co_await transition->OnOldScreenClosing(old);
        transition->EnableTransitionOverlay();
    }

    co_await BringIn(next);
    // When the load has failed, _active is unchanged and the old screen is not disposed of.
    if (!next->IsLoaded()) co_return;
    Activate(next, parameters);

    if (animates) co_await transition->OnNewScreenLoaded(next);
    // Asked before Animate, which drops the transition it played. Animate runs once either way,
    // with both screens present or with the old one already handed over.
    const bool animatesLast = animates && transition->DisposeOldScreenBeforeAnimation();
    if (animates && !animatesLast) co_await transition->Animate(true);
    HandOver(old);
    if (animatesLast) co_await transition->Animate(true);
}

void ScreenManager::AnnounceClosing() {
    Tell(ActiveSceneController(), [this](BaseScreenController& screen) {
        screen.OnScreenClosing();
        if (_active->IsGoingToBeUnloaded(*this)) screen.OnScreenWillDestroy();
    });
}

Routine ScreenManager::BringIn(Detail next) {
    // A reload has to be asked for, since LoadScreen does nothing for a loaded screen. A kept
    // screen that is loaded but not active takes neither branch and is shown without delay.
    if (next == _active && next->IsLoaded()) {
        co_await next->ReloadScene(ReloadMode::UnloadAsyncAndLoadWaitForBoth);
    } else if (!next->IsLoaded()) {
        const LoadPriority priority = next->ChangeLoadPriority ? next->LoadThreadPriority : DefaultLoadThreadPriority;
        // The pace belongs to the engine, not to the screen. With a default of High, a screen with
        // its own Normal sets Normal here and High again once its load has ended, failed or not.
        if (SceneLoads::Priority() != priority) SceneLoads::SetPriority(priority);
        next->LoadScreen(*this);
        while (next->IsLoading()) co_await NextFrame();
        if (next->ChangeLoadPriority) SceneLoads::SetPriority(DefaultLoadThreadPriority);
        for (int frame = 0; frame < ScreenLoadToShowDelay; ++frame) co_await NextFrame();
    }
}

void ScreenManager::Activate(const Detail& next, const ScreenParameters& parameters) {
    // Read before _active moves. On a reload this is the same controller as the new one, which
    // gets its focus back in CatchUpWithWindows.
    const Ref<BaseScreenController> old = ActiveSceneController();
    Tell(next->ScreenController(), [this](BaseScreenController& screen) {
        // A screen that was left while covered would otherwise stay hidden until the transition is over.
        if (!_viewOccluded) screen.SetOccluded(false);
        screen.SetActive(true);
    });
    Tell(old, [](BaseScreenController& screen) { screen.SetFocus(false); });
    _active = next;
    // Listeners and PrepareScreen already find the new screen as the current one. The guard keeps
    // a listener's fault from stopping PrepareScreen.
    Guarded(*this, [&] { OnScreenStartChangingSignal.Dispatch(next->ScreenController(), old); });
    Tell(next->ScreenController(), [&](IScreenController& screen) { screen.PrepareScreen(parameters); });
}

void ScreenManager::HandOver(const Detail& old) {
    const Ref<EventBehaviour> windowEvents = WindowManager ? WindowManager->RootViewEventBehaviour() : nullptr;
    // After a reload old and _active are the same record, which must not be disposed of. The
    // window behaviour is detached first, while the old controller is still there.
    if (old && old != _active) {
        if (windowEvents && old->ScreenController()) old->ScreenController()->RemoveChildBehaviour(*windowEvents);
        old->DisposeScreen(*this);
    }
    // UnloadAllScreens may have cleared it while a transition was playing.
    if (!_active) return;
    _active->SetAsActiveScreen();
    if (windowEvents) ActiveSceneController()->AddChildBehaviour(*windowEvents);
}

// What windows do during a change is held back until it has ended.
void ScreenManager::CatchUpWithWindows() {
    Tell(ActiveSceneController(), [this](BaseScreenController& screen) {
        screen.SetFocus(!WindowManager || WindowManager->OpenedWindows().empty());
        screen.SetOccluded(_viewOccluded);
    });
}

void ScreenManager::OnWindowEvent(WindowEventType type, const std::shared_ptr<WindowDetail>& window) {
    Tell(ActiveSceneController(), [&](BaseScreenController& screen) {
        if (auto* listener = dynamic_cast<IWindowManagerUpdateCallback*>(&screen)) {
            listener->OnWindowManagerUpdate(type, window);
        }
        // The listener above hears of the event even during a change; only the focus waits.
        if (_isChanging) return;
        // An earlier listener may have closed the window again, or opened the next.
        const bool changesFocus = type == WindowEventType::Opening || type == WindowEventType::AllClosed;
        if (changesFocus) screen.SetFocus(WindowManager->OpenedWindows().empty());
    });
}

void ScreenManager::OnViewOcclusionChange(bool) {
    // Stored during a change too, so that CatchUpWithWindows can apply the latest state.
    _viewOccluded = WindowManager->ViewOccluded();
    if (_isChanging) return;
    Tell(ActiveSceneController(), [this](BaseScreenController& screen) { screen.SetOccluded(_viewOccluded); });
}

void ScreenManager::UnloadManager(Action onComplete) {
    StartRoutine(UnloadAllScreens(std::move(onComplete)));
}

void ScreenManager::DestroyManager(Action onComplete) {
    // Comes first, so that window events no longer reach the screens while they unload.
    Dispose();
    UnloadManager(std::move(onComplete));
}

void ScreenManager::Dispose() {
    if (WindowManager) {
        WindowManager->OnWindowEventSignal.RemoveAll(this);
        WindowManager->OnViewOcclusionChangeSignal.RemoveAll(this);
    }
    // Dropped only after the listeners are removed, which needs the reference.
    WindowManager.Reset();
    _preloaded = false;
    OnScreenChangedSignal.Clear();
    OnPreloadCompleteSignal.Clear();
    OnScreenStartChangingSignal.Clear();
}

Routine ScreenManager::UnloadAllScreens(Action onComplete) {
    // A copy, since hooks may add records during the loop or the wait. _active is cleared first,
    // so no hook sees a closing screen as current.
    const std::vector<Detail> screens = _screens;
    _active = nullptr;
    for (const Detail& screen : screens) {
        Tell(screen->ScreenController(), std::mem_fn(&BaseScreenController::OnScreenWillDestroy));
        screen->DisposeScreen(*this, {}, true);
    }
    const auto isGone = [](const Detail& screen) {
        // A load still under way also counts as not gone. The result signals are cleared only
        // after this wait, so its listeners can still hear how it ended.
        return !screen->IsLoaded() && !screen->IsLoading() && !screen->IsUnloading();
    };
    while (!std::ranges::all_of(screens, isGone)) co_await NextFrame();
    for (const Detail& screen : screens) screen->OnScreenLoadResultSignal.Clear();
    onComplete();
}

}  // namespace framework
