/*
 * Turns a sprite and its display settings into a mesh. The setters mark the mesh dirty on a real
 * change; PopulateMesh then takes the area from DrawingRect, cuts it down if the image is filled,
 * and hands it to the helper for sectors, slices or tiles, or adds a single quad. Drawing uses the
 * override sprite if there is one, while layout goes by the image's own sprite.
 */
#include "engine/ui/image.h"

#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/image_mesh.h"

namespace engine {
namespace {

constexpr Rect WholeTexture{0, 0, 1, 1};

bool HasBorders(const Sprite* sprite) {
    return sprite && sprite->Border.Left + sprite->Border.Top + sprite->Border.Right + sprite->Border.Bottom > 0;
}

}  // namespace

REGISTER_TYPE(Image);

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("Sprite", _sprite)("Type", _type)("PreserveAspect", _preserveAspect)("DetailScale", _detailScale);
    f("FillMethod", _fillMethod)("FillAmount", _fillAmount)("FillCenter", _fillCenter);
}

void Image::Check() const {
    // Comparisons with NaN are false, so it does not pass these checks either.
    Require(_detailScale > 0, "DetailScale must be above 0");
    Require(_fillAmount >= 0 && _fillAmount <= 1, "FillAmount must be from 0 to 1");
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
    // Measure reads this sprite, so the layout has to run again. SetOverrideSprite needs no such
    // mark, because Measure ignores the override.
    Layout::MarkDirty(Object());
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (std::exchange(_overrideSprite, sprite) != sprite) SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    if (std::exchange(_type, type) != type) SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Written so that 0 of 0, which is not a number, shows as empty.
    amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (std::exchange(_fillAmount, amount) != amount) SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (std::exchange(_fillMethod, method) != method) SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (std::exchange(_preserveAspect, preserve) != preserve) SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (ActiveSprite()) GetTransform().SetSize(ActiveSprite()->Size);
}

Rect Image::DrawingRect() const {
    const Sprite* sprite = ActiveSprite().get();
    const Transform& transform = GetTransform();
    // Places a rectangle of that size so that its pivot falls on the local origin.
    const auto around = [](Vec2 pivot, Vec2 size) { return Rect::FromMinMax(-pivot * size, (1.0f - pivot) * size); };
    if (sprite && _type == ImageType::Native) return around(sprite->Pivot, sprite->Size);
    if (!sprite || !_preserveAspect) return transform.LocalRect();
    // The smaller ratio makes the sprite fit both ways: 200 by 100 in a room of 100 by 100 gives
    // ratios 0.5 and 1, so it is drawn at 100 by 50.
    const Vec2 room = transform.Size() / sprite->Size;
    return around(transform.Pivot(), sprite->Size * std::min(room.x, room.y));
}

LayoutRequest Image::Measure(Axis axis) {
    // A tiled or bordered sprite can fill any size, so its own size is no request to the layout.
    if (!_sprite || _type == ImageType::Tiled || HasBorders(_sprite.get())) return {};
    return {.Preferred = _sprite->Size[axis]};
}

void Image::Awake() {
    const Transform& transform = GetTransform();
    // With anchors apart, a zero delta means the object is as large as the space between them, so
    // just an object with its anchors together is without a size.
    if (transform.SizeDelta() == Vec2(0) && transform.AnchorMin() == transform.AnchorMax()) SetNativeSize();
}

void Image::PopulateMesh(Mesh& mesh) {
    const Sprite* sprite = ActiveSprite().get();
    Rect area = DrawingRect();
    Rect uv = sprite ? sprite->Uv : WholeTexture;
    // Written as a negation so that a size that is not a number also ends here.
    if (!(area.Width > 0 && area.Height > 0)) return;

    if (_type == ImageType::Filled) {
        const float amount = Clamp01(_fillAmount);
        if (amount == 0) return;
        // Sectors are finished here, so borders play no part in them.
        if (_fillMethod == FillMethod::Clockwise) return AddSector(mesh, area, uv, amount, GetColor());
        if (_fillMethod == FillMethod::Anticlockwise) return AddSector(mesh, area, uv, -amount, GetColor());
        // Area and texture lose the same share, so a plain sprite is cut and not squeezed: 0.25 of
        // a bar 200 wide is 50 units showing a quarter of the texture. With borders, the cut uv
        // goes unused, as AddSliced works from the sprite's own and fits the entire frame into the
        // shorter area.
        area = FilledPart(area, _fillMethod, amount);
        uv = FilledPart(uv, _fillMethod, amount);
    }

    if (HasBorders(sprite) && (_type == ImageType::Sliced || _type == ImageType::Filled)) {
        AddSliced(mesh, area, *sprite, _detailScale, GetColor(), _fillCenter);
    } else if (sprite && _type == ImageType::Tiled) {
        AddTiled(mesh, area, *sprite, _detailScale, GetColor());
    } else {
        mesh.AddQuad(area, uv, GetColor());
    }
}

Texture* Image::MainTexture() const {
    return ActiveSprite() ? ActiveSprite()->Texture.get() : nullptr;
}

}  // namespace engine
