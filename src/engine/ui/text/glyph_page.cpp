#include "engine/ui/text/glyph_page.h"

#include <algorithm>
#include <array>
#include <vector>

#include <stb/stb_rect_pack.h>

#include "engine/ui/text/font_face.h"

namespace engine {
namespace {

constexpr std::array PixelSizes{8, 12, 16, 20, 24, 28, 34, 40, 48, 56, 68, 80, 96, 116, 140, 168, 200, 240, 288};

// Labels do not sit on the pixel grid, and filtering would smear a small glyph drawn pixel for pixel. Half as many
// pixels again keep it sharp wherever it lands; large glyphs do not need them.
constexpr float Oversampling = 1.5f;
constexpr float OversampledUpTo = 68;
constexpr float RoundingSlack = 0.01f;

constexpr int Border = 1;  // Clear pixels round each glyph, for its edge to fade into.
constexpr float OutlineStepsPerEm = 200;

}  // namespace

struct GlyphPage::Packer {
    stbrp_context Context;
    std::vector<stbrp_node> Nodes;
};

GlyphPage::GlyphPage(int width, int height) : _texture(Bitmap(width, height)), _packer(std::make_unique<Packer>()) {
    _packer->Nodes.resize(width);
    stbrp_init_target(&_packer->Context, width, height, _packer->Nodes.data(), width);
}

GlyphPage::~GlyphPage() = default;

int GlyphPage::PixelSizeFor(float screenPixels) {
    const float wanted = std::max(screenPixels, std::min(screenPixels * Oversampling, OversampledUpTo));
    return *std::lower_bound(PixelSizes.begin(), PixelSizes.end() - 1, wanted - RoundingSlack);
}

const GlyphImage* GlyphPage::Find(const FontFace& face, uint32_t glyph, int pixelSize, float outline) {
    const auto outlineSteps = static_cast<uint64_t>(std::clamp(outline, 0.0f, 1.0f) * OutlineStepsPerEm + 0.5f);
    const uint64_t key = outlineSteps << 48 | static_cast<uint64_t>(pixelSize) << 32 | glyph;
    if (const auto known = _images.find(key); known != _images.end()) return &known->second;

    const float outlinePixels = static_cast<float>(outlineSteps * pixelSize) / OutlineStepsPerEm;
    return Add(key, face.Rasterise(glyph, pixelSize, outlinePixels), pixelSize);
}

const GlyphImage* GlyphPage::Add(uint64_t key, const GlyphBitmap& bitmap, int pixelSize) {
    stbrp_rect place{};
    place.w = bitmap.Size.x + 2 * Border;
    place.h = bitmap.Size.y + 2 * Border;
    if (!stbrp_pack_rects(&_packer->Context, &place, 1)) return nullptr;

    const int topRow = place.y + place.h - 1 - Border;
    for (int y = 0; y < bitmap.Size.y; ++y) {
        for (int x = 0; x < bitmap.Size.x; ++x) {
            const uint8_t ink = bitmap.Coverage[y * bitmap.Size.x + x];
            _texture.Pixels().At(place.x + Border + x, topRow - y) = {ink, ink, ink, ink};
        }
    }
    _texture.Apply({place.x, place.y, place.w, place.h});

    const Vec2 page(_texture.Width(), _texture.Height());
    const Vec2 size(place.w, place.h);
    const Vec2 corner(bitmap.TopLeft.x - Border, bitmap.TopLeft.y + Border - place.h);
    const auto em = static_cast<float>(pixelSize);
    const Vec2 uv = Vec2(place.x, place.y) / page;
    const GlyphImage image{.Area = Rect::FromMinMax(corner / em, (corner + size) / em),
                           .Uv = Rect::FromMinMax(uv, uv + size / page)};
    return &_images.emplace(key, image).first->second;
}

}  // namespace engine
