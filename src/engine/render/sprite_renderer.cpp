#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <span>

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
    // The fields are open to all, so the quad is made each time; only one that differs is worked out again.
    _made.Clear();
    _made.AddQuad(Rect::FromMinMax(corner, corner + size), Sprite->Uv, Color);
    const auto bytes = [](const Mesh& mesh) { return std::as_bytes(std::span(mesh.Vertices)); };
    if (!std::ranges::equal(bytes(_made), bytes(_mesh)) || _made.Indices != _mesh.Indices) {
        std::swap(_made, _mesh);
        _kept.MeshChanged();
    }
    list.Add(_mesh, GetTransform().LocalToWorld(), Sprite->Texture.get(), Material.get(), _kept);
}

}  // namespace engine
