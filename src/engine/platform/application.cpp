/*
 * Holds the focus, pause and quit state and passes changes on to the world and then to listeners.
 * RequestQuit only sets a flag for the host to poll; the shutdown itself is Quit.
 */
#include "engine/platform/application.h"

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct State {
    bool Focused = true;
    bool Paused = false;
    bool QuitRequested = false;
    bool Quitting = false;
    Application::Wishes Wishes;
};

PerRun<State> state;

}  // namespace

std::string_view Application::Version() {
    return PROGRAM_VERSION;
}

const std::filesystem::path& Application::SaveDirectory() {
    return Engine::Options().SaveDirectory;
}

bool Application::HasFocus() {
    return state->Focused;
}

bool Application::IsPaused() {
    return state->Paused;
}

bool Application::IsQuitting() {
    return state->Quitting;
}

void Application::RequestQuit() {
    state->QuitRequested = true;
}

bool Application::IsQuitRequested() {
    return state->QuitRequested;
}

Application::Wishes& Application::Settings() {
    return state->Wishes;
}

void Application::SetFocus(bool focused) {
    if (std::exchange(state->Focused, focused) != focused) World::Current().SendFocus(focused);
}

// A repeated call does nothing, so a change is announced once. Touches are cancelled and focus is
// taken while Paused is still false; on resuming, focus comes back only after the new state has
// been announced.
void Application::SetPaused(bool paused) {
    if (state->Paused == paused) return;
    if (paused) {
        Input::CancelTouches();
        SetFocus(false);
    }
    state->Paused = paused;
    World::Current().SendPause(paused);
    Guarded("pause", [&] { AfterPauseChanged.Dispatch(paused); });
    if (!paused) SetFocus(true);
}

void Application::Quit() {
    if (state->Quitting) return;
    SetPaused(true);
    // Set after the pause and before the notices, so IsQuitting is still false while pausing and
    // true during the quit notice.
    state->Quitting = true;
    World::Current().SendQuit();
    Guarded("quit", [] { AfterQuit.Dispatch(); });
}

}  // namespace engine
