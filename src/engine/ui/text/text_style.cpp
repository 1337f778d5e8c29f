/*
 * Describes the fields of a label style, limits outline and drop to half the font size, which is
 * 20 units at size 40, and loads the style for labels that have none.
 */
#include "engine/ui/text/text_style.h"

#include "engine/core/fields.h"
#include "engine/scene/assets.h"
#include "engine/ui/text/font.h"

namespace engine {

REGISTER_TYPE(TextStyle);

void TextStyle::Describe(Fields& f) {
    f.Required("Font", Font)("Outline", Outline)("Drop", Drop)("OutlineColor", OutlineColor);
}

void TextStyle::Check() const {
    Require(Outline >= 0 && Outline <= 0.5f, "Outline is a fraction of the font size, from 0 to 0.5");
    Require(Drop >= 0 && Drop <= 0.5f, "Drop is a fraction of the font size, from 0 to 0.5");
}

std::shared_ptr<TextStyle> TextStyle::Default() {
    return Assets::Load<TextStyle>("text/outlined");
}

}  // namespace engine
