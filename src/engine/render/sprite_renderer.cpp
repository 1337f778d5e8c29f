#include "engine/render/sprite_renderer.h"

#include "engine/core/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("Sprite", Sprite)("Material", Material)("Color", Color);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!Sprite) return;
    const Vec2 size = Sprite->Size / Sprite->PixelsPerUnit;
    const Vec2 corner = -size * Sprite->Pivot;
    _mesh.Clear();
    _mesh.AddQuad(Rect::FromMinMax(corner, corner + size), Sprite->Uv, Color);
    list.Add(_mesh, GetTransform().LocalToWorld(), Sprite->Texture.get(), Material.get());
}

}  // namespace engine
