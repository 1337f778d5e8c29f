/*
 * Drives the engine from SDL's event queue. Each pass of Run handles the waiting events, then
 * ticks a frame, applies the game's wishes and sleeps until the next frame is due; while paused
 * without background running it only waits for events. Pointer positions are translated into
 * screen coordinates whose y grows upwards, and quitting goes through a flag in Application that
 * Run checks between passes.
 */
#include "engine/platform/desktop_host.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/audio/sound.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop_notifications.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

// A signal handler may do very little, so it only sets this flag; HandleEvents turns it into a
// quit request.
constinit std::atomic<bool> quitSignalled = false;

// A closed terminal, an interrupt and a polite kill all end the game as its own quit button would: saving first.
void InstallQuitSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { quitSignalled = true; };
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

// Real fingers are numbered by the system, from 0.
constexpr int MouseFinger = -1;

void PushFinger(Touch::Phase phase, const SDL_TouchFingerEvent& finger) {
    // Masking keeps 31 bits, so an id is never negative and cannot collide with MouseFinger. SDL
    // gives positions from 0 to 1 with y downwards: (0.25, 0.25) on an 800 by 600 screen becomes
    // (200, 450).
    Input::Push({phase, static_cast<int>(finger.fingerId & INT32_MAX), Vec2(finger.x, 1 - finger.y) * Screen::Size()});
}

// The back key counts when it is let go of, as on a phone.
void PushReleasedKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) Input::Push(Key::Back);
}

// SDL repeats the key-down event of a held key, so a held Backspace is pushed again and again.
// Typed characters come through SDL_TEXTINPUT instead.
void PushKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: return Input::Push(Key::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::Push(Key::Enter);
        default: break;
    }
}

}  // namespace

// The window takes its size from the options before the engine moves them away, an order set by
// the member declarations in the header.
DesktopHost::DesktopHost(const std::string& title, EngineOptions options)
    : _window({.Title = title, .Width = options.ScreenSize.x, .Height = options.ScreenSize.y}),
      _engine(std::move(options)),
      _audio(Sound::Output()) {
    // A touch must not arrive a second time as the mouse, nor the click that raises the window get lost.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    _window.UpdateScreenSize();
    InstallQuitSignals();
    Device::OnOpenUrl.Add(&_engine, [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("[DesktopHost] {} did not open: {}", url, SDL_GetError());
    });
}

void DesktopHost::Run() {
    // HandleEvents runs before every check, also after a continue, so a quit request among the
    // events ends the loop without another frame.
    for (HandleEvents(); !Application::IsQuitRequested(); HandleEvents()) {
        // A click on one of the game's reminders brings it back.
        if (DesktopNotifications::TakeWakeRequest()) _window.Restore();
        const bool paused = Application::IsPaused();
        // The wait is given no event to fill, so what wakes it stays in the queue for
        // HandleEvents.
        if (paused && !Application::Settings().RunInBackground) {
            // With a time limit, because a signal does not always wake the wait.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }
        _engine.Tick(paused ? Engine::Drawing::Skip : Engine::Drawing::Draw);
        FollowWishes();
        WaitForNextFrame();
    }
    Application::Quit();
}

void DesktopHost::HandleEvents() {
    if (quitSignalled) Application::RequestQuit();
    for (SDL_Event event; SDL_PollEvent(&event);) Guarded("input", [&] { Handle(event); });
}

void DesktopHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_APP_LOWMEMORY: return Application::OnLowMemory.Dispatch();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_KEYDOWN: return PushKey(event.key);
        case SDL_KEYUP: return PushReleasedKey(event.key);
        case SDL_TEXTINPUT: return Input::PushText(event.text.text);
        case SDL_FINGERDOWN: return PushFinger(Touch::Phase::Down, event.tfinger);
        case SDL_FINGERMOTION: return PushFinger(Touch::Phase::Move, event.tfinger);
        case SDL_FINGERUP: return PushFinger(Touch::Phase::Up, event.tfinger);
        case SDL_MOUSEWHEEL: return Input::PushWheel(event.wheel.preciseY, _mouse);
        case SDL_MOUSEMOTION:
            _mouse = MouseToScreen(event.motion.x, event.motion.y);
            return Input::Push({Touch::Phase::Move, MouseFinger, _mouse});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            _mouse = MouseToScreen(event.button.x, event.button.y);
            return Input::Push(
                {event.type == SDL_MOUSEBUTTONDOWN ? Touch::Phase::Down : Touch::Phase::Up, MouseFinger, _mouse});
        default: break;
    }
}

void DesktopHost::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return _window.UpdateScreenSize();
        case SDL_WINDOWEVENT_EXPOSED: return _window.MarkExposed();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        default: break;
    }
}

// May be called twice in a row with the same value, as when a window is both restored and shown:
// an open device stays open, and Application ignores a state it already has.
void DesktopHost::SetPaused(bool paused) {
    _audio.SetPaused(paused);
    Application::SetPaused(paused);
}

void DesktopHost::FollowWishes() {
    if (Input::IsTextEntryWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTextEntryWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // Equal values mean a mismatch here: wanting the screen awake (true) while the screen saver is
    // enabled (true) calls for disabling it.
    if (Application::Settings().KeepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        Application::Settings().KeepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

void DesktopHost::WaitForNextFrame() {
    // At 60 frames a second the period is 16,666,666 ns. A rate of 0 or less counts as 1, which
    // also avoids dividing by zero.
    const auto period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(Application::Settings().FrameRate, 1);
    // A frame that ran late is not made up for.
    _nextFrame = std::max(_nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

Vec2 DesktopHost::MouseToScreen(int x, int y) const {
    // Adding a half aims at the middle of the window point. With a density of 2 and a screen 200
    // pixels high, (10, 0) becomes (21, 1) and, turned upwards, (21, 199).
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * _window.PixelDensity();
    return {pixel.x, Screen::Size().y - pixel.y};
}

}  // namespace engine
