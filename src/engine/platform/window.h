#pragma once

#include <memory>
#include <string>
#include <utility>

struct SDL_Window;

namespace engine {

// The game's window with its OpenGL ES 3 context. There is at most one at a time.
class Window {
public:
    struct Options {
        std::string Title;
        int Width = 540;
        int Height = 960;
        bool Hidden = false;  // frames are drawn into a texture of the screen's size; needs no display
        bool WaitsForDisplay = true;
    };

    // Throws a sentence fit for the player when there is no usable GL.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The open window. Without one, a hidden one is opened for the rest of the process.
    static Window& Require();
    // Differs for every context there has been; 0 while there is none.
    static int ContextId();

    bool IsHidden() const { return _isHidden; }
    // Gives the Screen the window's size in pixels; call it once the engine runs, and after every resize.
    void UpdateScreenSize();
    // Screen pixels to each unit of the positions in SDL's mouse events.
    float PixelDensity() const;
    // Shows what has been drawn. A hidden window waits until it has been drawn.
    void Present();
    // Brings a minimised window back to the front.
    void Restore();
    // The window's pixels have been lost, by being covered say; true once after that.
    void MarkExposed() { _isExposed = true; }
    bool TakeExposed() { return std::exchange(_isExposed, false); }

private:
    // Keeps SDL's video subsystem running.
    struct Video {
        Video();
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _isHidden;
    bool _isExposed = false;
};

}  // namespace engine
