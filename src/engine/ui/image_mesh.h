#pragma once

#include "engine/render/mesh.h"
#include "engine/ui/image.h"

namespace engine {

// The ways of spreading a sprite over an area.

void AddSliced(Mesh& mesh, const Rect& area, const Sprite& sprite, float borderScale, Color32 color, bool fillCenter);
// From the lower left corner; the tiles at the far edges are cut.
void AddTiled(Mesh& mesh, const Rect& area, const Sprite& sprite, float tileScale, Color32 color);
// The sector that a hand covers as it goes from the top through that part of a turn; clockwise if that is positive.
void AddSector(Mesh& mesh, const Rect& area, const Rect& uv, float turns, Color32 color);

// The part of a rectangle that a straight fill covers.
Rect FilledPart(const Rect& whole, FillMethod method, float amount);

}  // namespace engine
