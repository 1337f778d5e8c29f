/*
 * Gives the rest of the game static access to the root's managers, event aggregator and hint
 * group, and runs delayed callbacks as routines on the root. Managers register themselves with the
 * root first; until then their accessors return an empty reference even when the root exists. Each
 * accessor looks the root up again, so its result follows a change of root.
 */
#include "game/model/root/tavrin_game.h"

#include "engine/core/type_registry.h"
#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_manager.h"

namespace game {

REGISTER_TYPE(TavrinGame);

namespace {

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
Routine InvokeAfter(Wait wait, Action callback) {
    co_await wait;
    callback();
}

Routine InvokeAfterFrames(int frames, Action callback) {
    // One wait per frame, so 1 resumes on the next frame, and with 0 or a negative count the
    // callback runs without a wait.
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    callback();
}

}  // namespace

Ref<WindowManager> TavrinGame::WindowMgr() {
    const Ref<TavrinGame> root = Instance();
    return root ? root->_windowManager : nullptr;
}

Ref<ScreenManager> TavrinGame::ScreenMgr() {
    const Ref<TavrinGame> root = Instance();
    return root ? root->_screenManager : nullptr;
}

Ref<WindowExtensions> TavrinGame::WindowExt() {
    const Ref<TavrinGame> root = Instance();
    return root ? root->_windowExtensions : nullptr;
}

Ref<EventAggregator> TavrinGame::EventAggregator() {
    const Ref<TavrinGame> root = Instance();
    // Points into the root itself, so it is of use only as long as the root lives.
    return root ? &root->_gameEventAggregator : nullptr;
}

Ref<MutualExclusionGroup> TavrinGame::HintMutexGroup() {
    const Ref<TavrinGame> root = Instance();
    return root ? &root->_hintMutualExclusionGroup : nullptr;
}

std::shared_ptr<GameVersion> TavrinGame::Version() {
    const Ref<TavrinGame> root = Instance();
    return root ? root->GameVersion : nullptr;
}

void TavrinGame::RegisterWindowManager(const Ref<WindowManager>& manager) {
    _windowManager = manager;
    RegisterService(manager);
    RegisterService<framework::EventAggregator>(_gameEventAggregator);
}

void TavrinGame::RegisterScreenManager(const Ref<ScreenManager>& manager) {
    _screenManager = manager;
    RegisterService(manager);
}

RoutineHandle TavrinGame::WaitAndInvoke(float waitSeconds, Action callback) {
    // The argument's type picks the overload: 2.0f waits two seconds, 2 waits two frames, and a
    // double such as 2.0 is ambiguous and does not compile.
    return StartRoutine(InvokeAfter(RealSeconds(waitSeconds), std::move(callback)));
}

RoutineHandle TavrinGame::WaitAndInvoke(int waitNumFrames, Action callback) {
    return StartRoutine(InvokeAfterFrames(waitNumFrames, std::move(callback)));
}

RoutineHandle TavrinGame::DoOnEndOfFrame(Action callback) {
    return StartRoutine(InvokeAfter(EndOfFrame(), std::move(callback)));
}

void TavrinGame::OnApplicationPause(bool paused) {
    // The base class must come first, as listeners of the signal count on the services having
    // handled the pause.
    AGame::OnApplicationPause(paused);
    SignalOnAppPause.Dispatch(paused);
}

}  // namespace game
