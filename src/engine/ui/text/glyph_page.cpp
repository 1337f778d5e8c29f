#include "engine/ui/text/glyph_page.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// The glyph and its copy `drop` pixels below it, as one layer of ink would cover them: where both reach, what the one
// leaves uncovered the other covers in part.
GlyphBitmap WithDrop(const GlyphBitmap& glyph, int drop) {
    GlyphBitmap both{.Size = {glyph.Size.x, glyph.Size.y + drop}, .TopLeft = glyph.TopLeft, .Coverage = {}};
    both.Coverage.assign(static_cast<std::size_t>(both.Size.x) * both.Size.y, 0);
    const auto at = [&](int x, int y) -> int {
        return y >= 0 && y < glyph.Size.y ? glyph.Coverage[static_cast<std::size_t>(y) * glyph.Size.x + x] : 0;
    };
    for (int y = 0; y < both.Size.y; ++y) {
        for (int x = 0; x < both.Size.x; ++x) {
            const int upper = at(x, y);
            const int lower = at(x, y - drop);
            both.Coverage[static_cast<std::size_t>(y) * both.Size.x + x] =
                static_cast<uint8_t>(upper + lower - (upper * lower + 127) / 255);
        }
    }
    return both;
}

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

const GlyphImage* GlyphPage::Find(const FontFace& face, uint32_t glyph, int pixelSize, float outline, float drop) {
    const auto steps = [](float ems) {
        return static_cast<uint64_t>(std::clamp(ems, 0.0f, 1.0f) * OutlineStepsPerEm + 0.5f);
    };
    const uint64_t outlineSteps = steps(outline);
    const uint64_t dropSteps = steps(drop);
    const uint64_t key = dropSteps << 56 | outlineSteps << 48 | static_cast<uint64_t>(pixelSize) << 32 | glyph;
    if (const auto known = _images.find(key); known != _images.end()) return &known->second;

    const float outlinePixels = static_cast<float>(outlineSteps * pixelSize) / OutlineStepsPerEm;
    GlyphBitmap bitmap = face.Rasterise(glyph, pixelSize, outlinePixels);
    const auto dropPixels =
        static_cast<int>(std::lround(static_cast<double>(dropSteps * pixelSize) / OutlineStepsPerEm));
    if (dropPixels > 0 && !bitmap.Coverage.empty()) bitmap = WithDrop(bitmap, dropPixels);
    return Add(key, bitmap, pixelSize);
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
