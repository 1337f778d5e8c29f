/*
 * Wraps HarfBuzz for shaping and FreeType for drawing, both reading the same font bytes. Shape
 * first tries to build a run from a table of printable ASCII glyphs and pair advances, and falls
 * back to HarfBuzz when a character or a pair does not fit that scheme. Rasterise works apart from
 * shaping and takes the glyph numbers that shaping yields. Const methods still write to the shared
 * buffer, pair table and FreeType face, so calls on one face must not overlap.
 */
#include "engine/ui/text/font_face.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t FirstPrintable = U' ';
// Both ends count: 126 - 32 + 1 = 95.
constexpr size_t PrintableCount = U'~' - U' ' + 1;
constexpr float NotPlain = -1;  // The advance of a pair that forms a ligature or moves its glyphs.
constexpr int SubpixelsPerPixel = 64;

// The release function is part of the type, so a Handle stores nothing but its pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

void ThrowOnError(FT_Error error, const char* what) {
    if (error != 0) throw std::runtime_error(std::string("Font: cannot ") + what);
}

// FreeType's glyph operations swap the glyph for a new one and leave the old one to the caller.
class OwnedGlyph {
public:
    explicit OwnedGlyph(FT_GlyphSlot slot) { ThrowOnError(FT_Get_Glyph(slot, &_glyph), "copy a glyph"); }
    // A copy would release the same FreeType glyph twice.
    OwnedGlyph(const OwnedGlyph&) = delete;
    ~OwnedGlyph() { FT_Done_Glyph(_glyph); }

    // The final true has FreeType destroy the glyph it replaces, so _glyph remains the only one to
    // release.
    void Stroke(FT_Stroker stroker) { ThrowOnError(FT_Glyph_Stroke(&_glyph, stroker, true), "outline a glyph"); }

    GlyphBitmap Render() {
        ThrowOnError(FT_Glyph_To_Bitmap(&_glyph, FT_RENDER_MODE_NORMAL, nullptr, true), "draw a glyph");
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(_glyph);
        const FT_Bitmap& source = drawn->bitmap;
        GlyphBitmap bitmap{{source.width, source.rows}, {drawn->left, drawn->top}, {}};
        for (unsigned row = 0; row < source.rows; ++row) {
            // Rows in FreeType's buffer may be padded to a pitch above the width, while Coverage
            // is packed, so each row is copied by itself.
            const uint8_t* start = source.buffer + row * source.pitch;
            bitmap.Coverage.insert(bitmap.Coverage.end(), start, start + source.width);
        }
        return bitmap;
    }

private:
    FT_Glyph _glyph = nullptr;
};

// A stroke is hollow where the glyph is thicker than it; the glyph's own pixels close it.
void FillIn(GlyphBitmap& stroke, const GlyphBitmap& fill) {
    // TopLeft counts y upwards but rows run downwards, hence the swapped order for y. A fill at
    // (1, 10) in a stroke at (-1, 12) gives (2, 2): the fill's first pixel lands two columns in
    // and two rows down.
    const glm::ivec2 shift{fill.TopLeft.x - stroke.TopLeft.x, stroke.TopLeft.y - fill.TopLeft.y};
    for (int y = std::max(0, -shift.y); y < std::min(fill.Size.y, stroke.Size.y - shift.y); ++y) {
        for (int x = std::max(0, -shift.x); x < std::min(fill.Size.x, stroke.Size.x - shift.x); ++x) {
            uint8_t& pixel = stroke.Coverage[(y + shift.y) * stroke.Size.x + x + shift.x];
            // Partly covered edges of both add up, held at 255 so that the byte does not wrap: 200
            // + 100 gives 255.
            pixel = static_cast<uint8_t>(std::min(255, pixel + fill.Coverage[y * fill.Size.x + x]));
        }
    }
}

}  // namespace

// Members are destroyed in reverse order, so the stroker and the face go before the FreeType
// library they belong to. Keep FreeType first.
struct FontFace::Libraries {
    Handle<FT_LibraryRec_, FT_Done_FreeType> FreeType;
    Handle<FT_FaceRec_, FT_Done_Face> Face;
    Handle<FT_StrokerRec_, FT_Stroker_Done> Stroker;
    Handle<hb_font_t, hb_font_destroy> Shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
};

struct FontFace::PairTable {
    std::array<ShapedGlyph, PrintableCount> Alone;
    // The first character's advance when the second follows it, measured on first use.
    std::array<std::array<std::optional<float>, PrintableCount>, PrintableCount> Advance;
};

FontFace::FontFace(std::string_view fileBytes)
    : _libraries(std::make_unique<Libraries>()), _pairs(std::make_unique<PairTable>()) {
    FT_Library freeType = nullptr;
    ThrowOnError(FT_Init_FreeType(&freeType), "start FreeType");
    // Each handle is stored before the next step that may throw, so a failed constructor still
    // releases what it made.
    _libraries->FreeType.reset(freeType);

    FT_Face face = nullptr;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(fileBytes.data());
    ThrowOnError(FT_New_Memory_Face(freeType, bytes, std::ssize(fileBytes), 0, &face), "read the file");
    _libraries->Face.reset(face);
    // The negation yields 1 for a font that is not scalable, which ThrowOnError takes as an error
    // code.
    ThrowOnError(!FT_IS_SCALABLE(face), "scale a bitmap font");

    FT_Stroker stroker = nullptr;
    ThrowOnError(FT_Stroker_New(freeType, &stroker), "make a stroker");
    _libraries->Stroker.reset(stroker);

    // HarfBuzz reads the bytes in place. Its font keeps references to the face and the blob, so
    // these two local handles may go at the end of the constructor.
    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(fileBytes.data(), fileBytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
    _libraries->Shaper.reset(hb_font_create(shapingFace.get()));
    // A new HarfBuzz font is scaled to its units per em, so this factor turns positions into ems:
    // at 1000 units, an advance of 500 becomes 0.5.
    _emsPerUnit = 1.0f / static_cast<float>(face->units_per_EM);

    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(_libraries->Shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    _capHeight = static_cast<float>(capHeight) * _emsPerUnit;

    std::vector<ShapedGlyph> glyphs;
    for (size_t i = 0; i < PrintableCount; ++i) {
        // Shape would read the table that is being filled here, so this has to call ShapeInFull.
        ShapeInFull(std::u32string(1, FirstPrintable + i), glyphs);
        _pairs->Alone[i] = glyphs.at(0);
    }
}

FontFace::~FontFace() = default;

bool FontFace::HasCharacters(std::string_view utf8) const {
    while (!utf8.empty()) {
        const char32_t character = PopCharacter(utf8);
        // Control characters such as line breaks need no glyph and are passed over; an empty
        // string counts as covered.
        if (character >= FirstPrintable && FT_Get_Char_Index(_libraries->Face.get(), character) == 0) return false;
    }
    return true;
}

void FontFace::Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const {
    // A failed attempt may leave half a run in glyphs; ShapeInFull resizes and overwrites it.
    if (!ShapeFromPairs(text, glyphs)) ShapeInFull(text, glyphs);
}

void FontFace::ShapeInFull(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = _libraries->Buffer.get();
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
    // Fixed rather than guessed, so that "12" is shaped alike with and without letters beside it.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Clearing the buffer also drops its direction and script, so both are set on every call.
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(_libraries->Shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    glyphs.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        // The text went in as UTF-32, so a cluster is an index into its characters.
        glyphs[i] = {.Glyph = infos[i].codepoint,
                     .Character = infos[i].cluster,
                     .Advance = static_cast<float>(positions[i].x_advance) * _emsPerUnit,
                     .Offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) * _emsPerUnit};
    }
}

bool FontFace::ShapeFromPairs(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) const {
    glyphs.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so characters below the space wrap to huge values and one comparison rejects
        // both sides: a line feed gives 10 - 32 = 4294967274.
        const size_t index = text[i] - FirstPrintable;
        if (index >= PrintableCount) return false;
        glyphs[i] = _pairs->Alone[index];
        glyphs[i].Character = static_cast<uint32_t>(i);
        if (i == 0) continue;

        // The previous character passed the range check in the last round, so its index is valid.
        std::optional<float>& advance = _pairs->Advance[text[i - 1] - FirstPrintable][index];
        if (!advance) advance = MeasurePair(text[i - 1], text[i]);
        if (*advance == NotPlain) return false;
        // A pair settles the advance of its first glyph only. In "AVA", "AV" sets glyph 0, "VA"
        // sets glyph 1, and the last glyph keeps its advance from Alone.
        glyphs[i - 1].Advance = *advance;
    }
    return true;
}

float FontFace::MeasurePair(char32_t first, char32_t second) const {
    std::vector<ShapedGlyph> pair;
    ShapeInFull(std::u32string{first, second}, pair);
    if (pair.size() != 2) return NotPlain;

    // What the pair looks like if only the first advance changes, as with kerning. Any other glyph
    // or offset, or a different second advance, makes it NotPlain.
    std::vector plain{_pairs->Alone[first - FirstPrintable], _pairs->Alone[second - FirstPrintable]};
    plain[0].Advance = pair[0].Advance;
    plain[1].Character = 1;
    return pair == plain ? pair[0].Advance : NotPlain;
}

GlyphBitmap FontFace::Rasterise(uint32_t glyph, int pixelSize, float outline) const {
    FT_Face face = _libraries->Face.get();
    ThrowOnError(FT_Set_Pixel_Sizes(face, 0, pixelSize), "set the size");
    // Hinting would pull glyphs towards a pixel grid that moving, scaled labels never sit on.
    ThrowOnError(FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
    GlyphBitmap fill = OwnedGlyph(face->glyph).Render();
    // A glyph without ink, such as a space, has nothing to stroke.
    if (outline <= 0 || fill.Coverage.empty()) return fill;

    FT_Stroker stroker = _libraries->Stroker.get();
    // FreeType takes the radius in 64ths of a pixel: 1.5 pixels become 96.
    FT_Stroker_Set(stroker, std::lround(outline * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Render turned the first copy into a bitmap; the slot still holds the outline that the
    // stroker needs.
    OwnedGlyph stroked(face->glyph);
    stroked.Stroke(stroker);
    GlyphBitmap grown = stroked.Render();
    FillIn(grown, fill);
    return grown;
}

}  // namespace engine
