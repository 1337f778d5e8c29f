#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace content {

// Where pictures go on one texture.
struct AtlasPage {
    static constexpr int MaxSize = 2048;
    // Each picture's edge is repeated this far outwards, so that no level of the texture mixes in a neighbour.
    static constexpr int Padding = 4;

    struct Place {
        std::size_t Picture;
        engine::PixelRect Area;
    };

    glm::ivec2 Size{0};
    std::vector<Place> Places;
};

// Lays pictures of these sizes out on as few pages as they fit on. Each must fit on a page with its padding. Where the
// pictures have ranks (one for each, or none), each page takes as many of them as fit in the order of their ranks, so
// that pictures of nearby ranks, which are shown together, lie on the same page.
std::vector<AtlasPage> LayOutAtlas(std::span<const glm::ivec2> sizes, std::span<const int> ranks = {});

// Copies a picture to its place, with as much of its padding as the page has room for.
void Paste(const engine::Bitmap& picture, const engine::PixelRect& area, engine::Bitmap& page);

}  // namespace content
