#pragma once

#include <optional>
#include <string>

#include "content/content_build.h"
#include "engine/render/sprite.h"

namespace content {

// An SVG file, with what its root element says about the sprite to be made of it.
struct SvgPicture {
    // Throws a ValueError at the line of whatever is wrong.
    static SvgPicture Read(const SourceFile& file);

    glm::ivec2 PixelSize() const;
    // Whether it has so many pixels to a unit that half of them will do on a small screen.
    bool IsFine() const { return Scale >= 1.5f; }
    // The bytes of a PNG file of that size.
    std::string Rasterize(const ContentBuild& build) const;

    SourceFile File;
    std::string Text;
    engine::Vec2 Size{0};
    engine::Vec2 Pivot{0.5f};
    engine::Sprite::Borders Border;
    float Scale = 1;
    bool IsCommon = false;        // on the common pages, whatever its folder
    int Rank = 0;                 // where it goes among the pages of its atlas, with those of nearby ranks
    std::optional<bool> Repeats;  // set for a picture that asks for a texture of its own
};

}  // namespace content
