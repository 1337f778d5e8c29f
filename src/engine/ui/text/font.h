#pragma once

#include <memory>
#include <string>

#include "engine/core/described.h"

namespace engine {

class FontFace;
class GlyphPage;

// A typeface in the pack, with the page that its glyphs are being drawn onto. Content names one by its .font file.
class Font : public Described {
public:
    Font();
    ~Font() override;
    void Describe(Fields& f) override;
    void Check() const override { Face(); }

    const FontFace& Face() const;

    const std::shared_ptr<GlyphPage>& CurrentPage();
    // Moves on from a full page, which lasts until the last label that was built from it has changed or been hidden.
    void TurnPage() { _page.reset(); }

private:
    std::string _blob;
    mutable std::unique_ptr<FontFace> _face;
    std::shared_ptr<GlyphPage> _page;
};

}  // namespace engine
