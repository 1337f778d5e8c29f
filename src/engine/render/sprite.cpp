/*
 * Makes a sprite from a pixel area of a texture and lists the fields that describe one.
 */
#include "engine/render/sprite.h"

#include <utility>

#include "engine/core/fields.h"
#include "engine/render/texture.h"

namespace engine {

REGISTER_TYPE(Sprite);

void Sprite::Borders::Describe(Fields& f) {
    f("Left", Left)("Top", Top)("Right", Right)("Bottom", Bottom);
}

Sprite::Sprite(std::shared_ptr<engine::Texture> texture, const Rect& area, Vec2 pivot, float pixelsPerUnit)
    : Texture(std::move(texture)), Size(area.Size()), Pivot(pivot), PixelsPerUnit(pixelsPerUnit) {
    // Reads the member, since the parameter has been moved from; it must not be null. Pixels 64 to
    // 128 of a 256 wide texture become 0.25 to 0.5.
    const Vec2 whole(Texture->Width(), Texture->Height());
    Uv = Rect::FromMinMax(area.Min() / whole, area.Max() / whole);
}

void Sprite::Describe(Fields& f) {
    f.Required("Texture", Texture)("Uv", Uv)("Size", Size)("Pivot", Pivot)("Border", Border);
    f("PixelsPerUnit", PixelsPerUnit);
}

}  // namespace engine
