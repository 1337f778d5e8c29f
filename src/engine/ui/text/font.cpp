#include "engine/ui/text/font.h"

#include "engine/core/fields.h"
#include "engine/platform/screen.h"
#include "engine/scene/assets.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/glyph_page.h"

namespace engine {
namespace {

constexpr int PageWidth = 2048;

// Glyphs are as large as the screen shows them, so a small screen needs less room for them.
int PageHeight() {
    return Screen::Width() <= 720 ? 512 : 1024;
}

}  // namespace

REGISTER_TYPE(Font);

Font::Font() = default;
Font::~Font() = default;

void Font::Describe(Fields& f) {
    f.Required("Blob", _blob);
}

const FontFace& Font::Face() const {
    if (!_face) _face = std::make_unique<FontFace>(Assets::Blob(_blob));
    return *_face;
}

const std::shared_ptr<GlyphPage>& Font::CurrentPage() {
    if (!_page) _page = std::make_shared<GlyphPage>(PageWidth, PageHeight());
    return _page;
}

}  // namespace engine
