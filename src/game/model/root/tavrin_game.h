#pragma once

#include <type_traits>

#include "engine/core/signal.h"
#include "framework/core/events/event_aggregator.h"
#include "framework/core/root/game.h"
#include "game/model/root/mutual_exclusion_group.h"

namespace framework {
class ScreenManager;
class WindowManager;
}  // namespace framework

namespace game {

class WindowExtensions;

// This game's root: it owns the event aggregator, the hint group and the application's signals, and knows the managers
// of screens and windows. The static accessors are empty while there is no root.
class TavrinGame : public AGame {
public:
    Signal<bool> SignalOnAppFocus;
    // After the services' pause handlers.
    Signal<bool> SignalOnAppPause;
    Signal<> SignalOnAppQuit;

    static Ref<TavrinGame> Instance() { return AGame::Instance().As<TavrinGame>(); }
    static Ref<WindowManager> WindowMgr();
    static Ref<ScreenManager> ScreenMgr();
    static Ref<WindowExtensions> WindowExt();
    static Ref<framework::EventAggregator> EventAggregator();
    static Ref<MutualExclusionGroup> HintMutexGroup();
    static std::shared_ptr<framework::GameVersion> Version();

    // Raises a game-wide event, if there is a root to carry it.
    template <Event T>
    static void Trigger(const T& event) {
        if (const auto events = EventAggregator()) events->Trigger(event);
    }

    // Each also becomes the service of its type, and the window manager brings the event aggregator with it.
    void RegisterWindowManager(const Ref<WindowManager>& manager);
    void RegisterScreenManager(const Ref<ScreenManager>& manager);
    // A template, so that only the caller needs to know the class.
    template <class T = WindowExtensions>
    void RegisterWindowExtensions(const std::type_identity_t<Ref<T>>& extensions) {
        RegisterService<T>(_windowExtensions = extensions);
    }

    // These run on the root, so they go on while the callback's owner is inactive. Seconds are real ones.
    RoutineHandle WaitAndInvoke(float waitSeconds, Action callback);
    RoutineHandle WaitAndInvoke(int waitNumFrames, Action callback);
    RoutineHandle DoOnEndOfFrame(Action callback);
    RoutineHandle DoOnNextFrame(Action callback) { return WaitAndInvoke(1, std::move(callback)); }

    bool UsePersistAcrossScenes() const override { return true; }
    std::string GetNameForInstanceCreation() const override { return "[TavrinGame]"; }

private:
    void OnApplicationFocus(bool focused) override { SignalOnAppFocus.Dispatch(focused); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SignalOnAppQuit.Dispatch(); }

    Ref<ScreenManager> _screenManager;
    Ref<WindowManager> _windowManager;
    Ref<WindowExtensions> _windowExtensions;
    framework::EventAggregator _gameEventAggregator;
    MutualExclusionGroup _hintMutualExclusionGroup;
};

}  // namespace game
