#pragma once

// For the sources of this folder only: everyone else draws through cameras and blits.

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/graphics.h"

namespace engine {

class DrawList;
struct StillShare;
class Material;
class RenderTexture;
class Texture;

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
// For a target bound, or gone, other than through SetTarget: until the next SetTarget, masks clear the stencil first.
void ForgetTargetsMarks();
void Clear(const PixelRect& area, const Color& color);
// What the window's back buffer holds now.
Bitmap ReadWindow();
bool WindowHasStencil();
// Whether showing a frame leaves the window's stencil as it was, so that a mask may keep the values that earlier ones
// left there; mark before showing, ask after. Asking draws over the window's pixels.
void MarkWindowStencil();
bool WindowStencilIsKept();
void Draw(const DrawList& list, const Material* replacement = nullptr, int pass = 0);
// How a list is shared between a still picture and what is drawn over it.
struct StillSplit {
    const StillShare* Share = nullptr;
    bool IsPicture = false;  // drawing the picture's part; else the part over it
};

// Draws each batch once, with only its triangles that reach the areas' tiles, cut to the smallest rectangle that holds
// what those reach there. Only a mask keeps it within the areas themselves. `hiddenAfter` is what lists drawn after
// this one paint opaque, whatever lies under it: in the tiles that those rectangles wholly cover nothing of this list
// would be seen, and none of it is drawn there.
void DrawWithin(const DrawList& list, std::span<const PixelRect> areas, const StillSplit* split = nullptr,
                std::span<const PixelRect> hiddenAfter = {});
// How many draw calls DrawWithin would take, at most, into a target of the present one's size.
int CallsWithin(const DrawList& list, std::span<const PixelRect> areas, const StillSplit* split = nullptr,
                std::span<const PixelRect> hiddenAfter = {});

// Fills each area with its own opaque colour (as many colours as areas), or where it has none with the same pixels of
// `picture`, a texture of the target's size; and from then on lets nothing be drawn into the target outside them,
// until Unmask. The target needs a stencil buffer, which the mask takes for itself: each mask marks its areas with a
// value that no pixel outside them holds, so that the stencil is cleared once in 255 masks, not for each.
void MaskTo(std::span<const PixelRect> areas, std::span<const std::optional<Color>> colors, Texture* picture = nullptr);
// Replaces the areas with the same pixels of `picture`, exactly, in one draw call.
void CopyFrom(Texture& picture, std::span<const PixelRect> areas);
// Fills what the mask leaves of an area with an opaque colour, as clearing would if it heeded the mask.
void FillMasked(const PixelRect& area, const Color& color);
void Unmask();

// What drawing sets for each batch, kept for the current context so that a call that would change nothing is left out.
// Everything in this folder sets these through here, and a deleted texture or program is forgotten.
void UseProgram(GLuint program);
// Colour with these factors; alpha always adds what is over to what is under.
void SetBlend(GLenum source, GLenum destination);
// To the active unit.
void BindTexture(GLuint texture);
void SetActiveUnit(int unit);
void Forget(GLuint textureOrProgram, bool isProgram);

}  // namespace gl
}  // namespace engine
