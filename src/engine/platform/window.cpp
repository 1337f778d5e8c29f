#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/platform/screen.h"

namespace engine {
namespace {

Window* current = nullptr;
int contextsMade = 0;

[[noreturn]] void ThrowNoGl() {
    throw std::runtime_error(std::string("OpenGL ES 3.0 is not available (") + SDL_GetError() +
                             "); install or update the graphics driver, or Mesa for drawing in software.");
}

// Left to itself, the allocator learns to keep blocks as large as an atlas page, and releasing one would save nothing.
void ReturnLargeBlocksToTheSystem() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 2 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * Megabyte);
}

// Without a display SDL falls back on its offscreen driver, where a window draws into nothing: the game would run
// unseen and never end. That driver serves only those who name it.
void RequireADisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!driver || SDL_strcmp(driver, "offscreen") != 0 || (asked && SDL_strcmp(asked, "offscreen") == 0)) return;
    throw std::runtime_error(
        "There is no display to open the window on; start the game from a desktop, or set DISPLAY.");
}

// Mesa's software GL starts a rasteriser thread for every core and wakes them all for each frame. A frame drawn only
// where it changed gives each of them a few tiles, and what the hand-offs and the colder caches cost grows with the
// count: the late main screen took a seventh more processor time on 15 threads than on 4, and a sixteenth more on 8.
// A frame drawn whole, as when a window fades in, needs the threads: on 4 it came at 45 to 60 a second and a scene
// that changes everywhere took two thirds longer than on 8, which keep 60. A count set by the user stands; other
// drivers read no such variable.
void KeepSoftwareGlToFewThreads() {
    constexpr unsigned Threads = 8;
    if (std::thread::hardware_concurrency() > Threads) setenv("LP_NUM_THREADS", std::to_string(Threads).c_str(), 0);
}

SDL_Window* Open(const Window::Options& options) {
    if (current) throw std::logic_error("There is a window already; open yours before anything is drawn");
    KeepSoftwareGlToFewThreads();
    if (!options.Hidden) RequireADisplay();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Drawing a frame only where it changed masks the rest with it.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const Uint32 look = options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto create = [&] {
        return SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                                options.Height, SDL_WINDOW_OPENGL | look);
    };
    SDL_Window* window = create();
    if (!window) {
        // Without a stencil, frames are masked in a texture of their own instead.
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        window = create();
    }
    if (!window) ThrowNoGl();
    return window;
}

}  // namespace

Window::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoGl();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : _window(Open(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext),
      _isHidden(options.Hidden) {
    if (!_context) ThrowNoGl();
    ReturnLargeBlocksToTheSystem();
    SDL_GL_SetSwapInterval(options.WaitsForDisplay ? 1 : 0);
    glDisable(GL_DITHER);
    current = this;
    ++contextsMade;
}

Window::~Window() {
    current = nullptr;
}

Window& Window::Require() {
    if (current) return *current;
    // Tools and tests neither need a display nor want SDL to turn their interrupt signal into an event.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    static Window hidden({.Title = "", .Width = 16, .Height = 16, .Hidden = true});
    return hidden;
}

int Window::ContextId() {
    return current ? contextsMade : 0;
}

void Window::UpdateScreenSize() {
    if (_isHidden) return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    Screen::Resize({width, height});
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    return _isHidden || width <= 0 ? 1 : static_cast<float>(Screen::Width()) / width;
}

void Window::Restore() {
    if (_isHidden) return;
    SDL_RestoreWindow(_window.get());
    SDL_RaiseWindow(_window.get());
}

void Window::Present() {
    if (_isHidden) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(_window.get());
    }
}

}  // namespace engine
