#pragma once

#include "engine/core/math.h"

namespace engine {

// The surface that the game is shown on. Screen positions are pixels from its lower left corner.
class Screen {
public:
    static int Width() { return PixelSize().x; }
    static int Height() { return PixelSize().y; }
    static Vec2 Size() { return PixelSize(); }
    static glm::ivec2 PixelSize();
    // The part that no notch or rounded corner covers; on the desktop, all of it.
    static Rect SafeArea() { return Rect::FromMinMax({0, 0}, Size()); }
    // The window stands for a phone, so this is the density that a phone would have at this resolution.
    static float Dpi();

    // The part that cameras share out among their viewports, from 0 to 1: all of it, unless something such as a banner
    // has taken a strip for itself.
    static Rect GameArea();
    static void SetGameArea(const Rect& area);

    // For the host, when the window has changed.
    static void Resize(glm::ivec2 size);
};

}  // namespace engine
