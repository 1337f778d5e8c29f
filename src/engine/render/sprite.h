#pragma once

#include <memory>

#include "engine/core/described.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

// A part of a texture with a size of its own. Content names one by the path of its SVG file.
class Sprite : public Described {
public:
    // The widths of the edges that keep their size when the sprite is nine-sliced, in the units of Size.
    struct Borders {
        void Describe(Fields& f);

        float Left = 0;
        float Top = 0;
        float Right = 0;
        float Bottom = 0;
    };

    Sprite() = default;
    // A sprite over `area`, in pixels of the texture.
    Sprite(std::shared_ptr<engine::Texture> texture, const Rect& area, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100);
    void Describe(Fields& f) override;

    std::shared_ptr<engine::Texture> Texture;
    Rect Uv{0, 0, 1, 1};
    Vec2 Size{0};  // in canvas pixels, whatever the resolution of the texture
    Vec2 Pivot{0.5f};
    Borders Border;
    float PixelsPerUnit = 100;  // how much of Size a sprite renderer fits into one unit
};

}  // namespace engine
