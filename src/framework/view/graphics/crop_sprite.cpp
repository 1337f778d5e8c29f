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
    f("SpriteRenderer", SpriteRenderer)("Sprite", _sprite)("Alignement", _alignement);
    f("Inverted", _inverted)("VerticalCrop", VerticalCrop);
}

void CropSprite::OnFieldsChanged() {
    if (IsAwake()) UpdateCropping();
}

void CropSprite::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    _sprite = std::move(sprite);
    UpdateCropping();
}

void CropSprite::SetAlignement(SpriteAlignment alignment) {
    _alignement = alignment;
    UpdateCropping();
}

void CropSprite::SetInverted(bool inverted) {
    _inverted = inverted;
    UpdateCropping();
}

void CropSprite::UpdatePivot(engine::Sprite& cropped) const {
    if (_alignement != SpriteAlignment::Custom) cropped.Pivot = PivotOf(_alignement);
}

void CropSprite::UpdateCropping() {
    if (!_sprite || !SpriteRenderer) return;

    const float kept = Clamp01(VerticalCrop);
    const auto cropped = std::make_shared<engine::Sprite>(*_sprite);
    cropped->Size.y *= kept;
    cropped->Uv.Height *= kept;
    if (_inverted) cropped->Uv.Y += _sprite->Uv.Height - cropped->Uv.Height;
    UpdatePivot(*cropped);
    SpriteRenderer->Sprite = cropped;
}

}  // namespace framework
