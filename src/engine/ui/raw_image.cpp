/*
 * Draws one coloured quad from a described sprite's texture or from a texture set by code, the
 * sprite coming first.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

REGISTER_TYPE(RawImage);

void RawImage::Describe(Fields& f) {
    Graphic::Describe(f);
    f("Texture", _source)("UvRect", _uvRect);
}

std::shared_ptr<Texture> RawImage::GetTexture() const {
    return _source ? _source->Texture : _texture;
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    // GetTexture prefers the sprite, so a sprite left here would hide the new texture.
    _source.reset();
    _texture = std::move(texture);
}

void RawImage::SetUvRect(const Rect& uv) {
    if (std::exchange(_uvRect, uv) != uv) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (const auto texture = GetTexture()) {
        // A UvRect size may be negative: (-0.5, 1) on a 200 by 100 texture gives 100 by 100.
        GetTransform().SetSize(Vec2(texture->Width(), texture->Height()) * glm::abs(_uvRect.Size()));
    }
}

void RawImage::PopulateMesh(Mesh& mesh) {
    mesh.AddQuad(GetTransform().LocalRect(), _uvRect, GetColor());
}

}  // namespace engine
