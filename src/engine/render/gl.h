#pragma once

// For the sources of this folder only: everyone else draws through cameras and blits.

#include <GLES3/gl3.h>

#include <chrono>
#include <span>

#include "engine/render/graphics.h"

namespace engine {

class DrawList;
class Material;
class RenderTexture;

namespace gl {

// Surrounds GL calls: opens a hidden window if there is no context yet, and counts the time in the statistics.
class Calls {
public:
    Calls();
    Calls(const Calls&) = delete;
    Calls& operator=(const Calls&) = delete;
    ~Calls();

private:
    std::chrono::steady_clock::time_point _start;
};

FrameStatistics& Statistics();

// No texture means the window.
void SetTarget(RenderTexture* target);
void Clear(const PixelRect& area, const Color& color);
// What the window's back buffer holds now.
Bitmap ReadWindow();
void Draw(const DrawList& list, const Material* replacement = nullptr, int pass = 0);
// Draws only into those areas of the target, which must not overlap.
void DrawWithin(const DrawList& list, std::span<const PixelRect> areas);

}  // namespace gl
}  // namespace engine
