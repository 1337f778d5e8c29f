#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/signal.h"

namespace engine {

// The game's dealings with the process that it runs in.
class Application {
public:
    static std::string_view Version();
    static const std::filesystem::path& SaveDirectory();

    static bool HasFocus();
    static bool IsPaused();
    // True from the moment that the components are told of the quit.
    static bool IsQuitting();
    // Asks the host to close the game after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

    // What the host should do; it looks every frame.
    struct Wishes {
        int FrameRate = 60;
        // Go on with frames, undrawn, while paused.
        bool RunInBackground = false;
        bool KeepScreenAwake = false;
    };
    static Wishes& Settings();

    static inline PerRunSignal<> OnLowMemory;
    // These come after every component has had its own notice: the place for writing out what those have changed.
    static inline PerRunSignal<bool> AfterPauseChanged;
    static inline PerRunSignal<> AfterQuit;

    // For the host. Pausing takes the focus first, and quitting pauses first.
    static void SetFocus(bool focused);
    static void SetPaused(bool paused);
    static void Quit();
};

}  // namespace engine
