#pragma once

#include <chrono>
#include <string>

#include "engine/platform/audio_device.h"
#include "engine/platform/window.h"
#include "engine/scene/engine.h"

union SDL_Event;

namespace engine {

// Runs an engine in a desktop window that stands in for a phone: the mouse is a finger, Escape is the back key,
// minimising pauses, and closing the window, SIGINT and SIGTERM quit.
class DesktopHost {
public:
    // Throws a sentence fit for the player if there is no usable window.
    DesktopHost(const std::string& title, EngineOptions options);

    // Steps and draws frames until the game is closed.
    void Run();

private:
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetPaused(bool paused);
    void FollowWishes();
    void WaitForNextFrame();
    Vec2 MouseToScreen(int x, int y) const;

    // In this order, so that the sound stops first and the window outlives all that draws into it.
    Window _window;
    Engine _engine;
    AudioDevice _audio;
    std::chrono::steady_clock::time_point _nextFrame;
    Vec2 _mouse{0};
};

}  // namespace engine
