#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class RenderTexture;

struct FrameStatistics {
    int DrawCalls = 0;
    double GlSeconds = 0;        // spent inside GL calls, waiting for the frame to be shown included
    int PixelsDrawn = 0;         // of the screen, in the frames that were drawn again only where they changed
    int PixelsDrawnInStill = 0;  // of a still picture under the screen's frames (docs/rendering.md)
    // In those frames and in whole ones drawn the same way: the boxes of what went to the rasteriser, once for each
    // layer, and the scissor boxes of the draw calls that it stepped over.
    std::int64_t PixelsCovered = 0;
    std::int64_t PixelsScissored = 0;
};

// How a frame drawn only where it changed compared with the same frame drawn whole.
struct RedrawComparison {
    int PixelsRedrawn = 0;
    int PixelsRedrawnInStill = 0;
    std::int64_t PixelsCovered = 0;  // as in FrameStatistics, of the frame drawn where it changed
    std::int64_t PixelsScissored = 0;
    int DifferingPixels = 0;
    std::optional<glm::ivec2> FirstDifference;  // in screen pixels from the bottom left
    // With a still picture under the frame: how the one drawn where it changed compared with the same drawn whole
    // from black, every camera in full, without the picture.
    int DifferingWithoutStill = 0;
    std::optional<glm::ivec2> FirstDifferenceWithoutStill;
};

// Draws whole frames. Nothing touches GL before the first one is asked for.
class Graphics {
public:
    // Has every enabled camera draw, and shows the result in the window. The engine calls this in drawn frames.
    static void DrawFrame();
    // Draws a frame as it would appear now, without showing it.
    static Bitmap CaptureScreen();

    // On by default: the finished frame is kept, and the next one is drawn again only where something drawn differs
    // from the frame before, or everywhere when that cannot be told (see docs/rendering.md).
    static void SetRedrawsOnlyChanges(bool onlyChanges);
    static bool RedrawsOnlyChanges();
    // Draws the next frame whole, for a change that drawing cannot see, such as a window that has been uncovered.
    static void DamageAll();
    // Draws a frame where it changed, as DrawFrame does but without showing it, then draws the same whole, and
    // compares the two.
    static RedrawComparison CompareRedraw();

    // Puts off work that only matters to the picture, such as filling a render texture, until something is drawn.
    static void BeforeNextDraw(Action work);

    // What has been drawn since the last call.
    static FrameStatistics TakeStatistics();

    // Where a camera without a target draws: a texture in place of the screen, or none for the window itself.
    static RenderTexture* ScreenTarget();
};

}  // namespace engine
