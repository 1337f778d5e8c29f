#pragma once

#include "engine/core/callback.h"
#include "engine/render/bitmap.h"

namespace engine {

class RenderTexture;

struct FrameStatistics {
    int DrawCalls = 0;
    double GlSeconds = 0;  // spent inside GL calls, waiting for the frame to be shown included
};

// Draws whole frames. Nothing touches GL before the first one is asked for.
class Graphics {
public:
    // Has every enabled camera draw, and shows the result in the window. The engine calls this in drawn frames.
    static void DrawFrame();
    // Draws a frame as it would appear now, without showing it.
    static Bitmap CaptureScreen();

    // Puts off work that only matters to the picture, such as filling a render texture, until something is drawn.
    static void BeforeNextDraw(Action work);

    // What has been drawn since the last call.
    static FrameStatistics TakeStatistics();

    // Where a camera without a target draws: a texture in place of the screen, or none for the window itself.
    static RenderTexture* ScreenTarget();
};

}  // namespace engine
