#include "framework/view/graphics/crop_sprite.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace framework {
namespace {

Vec2 PivotOf(SpriteAlignment alignment) {
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vec2(column, 2 - row) / 2.0f;
}

}  // namespace

REGISTER_TYPE(CropSprite);

void CropSprite::Describe(Fields& f) {
    f("SpriteRenderer", SpriteRenderer)("Sprite", Sprite)("Alignment", Alignment);
    f("Inverted", Inverted)("VerticalCrop", VerticalCrop);
}

void CropSprite::OnFieldsChanged() {
    if (IsAwake()) UpdateCropping();
}

void CropSprite::UpdateCropping() {
    if (!Sprite || !SpriteRenderer) return;
    const float kept = Clamp01(VerticalCrop);
    const auto cropped = std::make_shared<engine::Sprite>(*Sprite);
    cropped->Size.y *= kept;
    cropped->Uv.Height *= kept;
    if (Inverted) cropped->Uv.Y += Sprite->Uv.Height - cropped->Uv.Height;
    if (Alignment != SpriteAlignment::Custom) cropped->Pivot = PivotOf(Alignment);
    SpriteRenderer->Sprite = cropped;
}

}  // namespace framework
