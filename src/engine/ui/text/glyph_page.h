#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class FontFace;
struct GlyphBitmap;

// Where a glyph's picture lies: `Area` in ems from the pen position, `Uv` on its page.
struct GlyphImage {
    Rect Area;
    Rect Uv;
};

// A texture that glyphs are drawn onto as they are asked for. Nothing is ever taken off it, so a mesh built from a
// page stays right for as long as it holds the page.
class GlyphPage {
public:
    GlyphPage(int width, int height);
    ~GlyphPage();

    // The size to rasterise at for text that is `screenPixels` tall. There are few such sizes, so that labels of
    // similar size share their glyphs.
    static int PixelSizeFor(float screenPixels);

    // `outline` is in ems; 0 gives the plain glyph. A `drop` in ems gives the outlined glyph together with its copy
    // that far below, in one picture: an outline and its drop shadow in one colour, drawn once. Null when the page has
    // no room for it.
    const GlyphImage* Find(const FontFace& face, uint32_t glyph, int pixelSize, float outline, float drop = 0);

    Texture& GetTexture() { return _texture; }

private:
    struct Packer;

    const GlyphImage* Add(uint64_t key, const GlyphBitmap& bitmap, int pixelSize);

    Texture _texture;
    std::unique_ptr<Packer> _packer;
    std::unordered_map<uint64_t, GlyphImage> _images;
};

}  // namespace engine
