#pragma once

#include "engine/core/value.h"

namespace drive {

// What the screen's cameras would draw now, one entry for each draw call of a whole frame, in order: the camera, the
// texture (an atlas page by its name, "glyphs WxH" for a texture made from a bitmap, "picture WxH" for one drawn into),
// the material (by name; "default" for none), how many triangles it holds and which sprites they show. `pages` counts
// the calls by texture, `sizes` gives the size of each atlas page drawn. `areas` are the window pixels of each mesh,
// from the top left.
engine::Value ListBatches();

}  // namespace drive
