/*
 * Draws a sprite with rewritten texture coordinates, so that the picture pans, zooms and turns
 * while the vertices stay put. A changed setting dispatches OnRedrawRequest, which marks the
 * image's vertices dirty; PopulateMesh then builds the usual mesh and has the data rewrite it.
 * UpdateUVScaling must run before RewriteUvs, which multiplies by its result.
 */
#include "framework/view/widgets/advanced_image.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace framework {

REGISTER_TYPE(AdvancedImageData);
REGISTER_TYPE(AdvancedImageDataWithAnimator);
REGISTER_TYPE(AdvancedImage);

void AdvancedImageData::Describe(Fields& f) {
    f("PreserveRatio", _preserveRatio)("Angle", _angle)("Scale", _scale);
    f("UvTranslate", _uvTranslate)("XyTranslate", _xyTranslate);
}

void AdvancedImageData::UpdateUVScaling(Vec2 imageSize, Vec2 spriteSize, float pixelsPerUnit) {
    // Counts repeats of the picture: a 200 by 100 rectangle with a 50 by 50 sprite gives (4, 2),
    // four across and two down.
    _aspectScale = imageSize / (std::max(spriteSize.x, spriteSize.y) / pixelsPerUnit);
}

void AdvancedImageData::RewriteUvs(Mesh& mesh) {
    if (_angle != _cachedAngle) {
        _cachedAngle = _angle;
        _sin = std::sin(_angle * DegreesToRadians);
        _cos = std::cos(_angle * DegreesToRadians);
    }
    for (Vertex& vertex : mesh.Vertices) {
        Vec2 fromMiddle = vertex.Uv[0] - 0.5f;
        if (_preserveRatio) fromMiddle *= _aspectScale;
        // Dividing by the scale zooms in: at scale 2, with nothing else set, the coordinates 0 and
        // 1 become 0.25 and 0.75, the middle half of the picture.
        vertex.Uv[0] = RotatePoint(fromMiddle / _scale - _xyTranslate) - _uvTranslate + 0.5f;
    }
}

Vec2 AdvancedImageData::RotatePoint(Vec2 point, Vec2 center) const {
    const Vec2 arm = point - center;
    return center + Vec2(arm.x * _cos - arm.y * _sin, arm.y * _cos + arm.x * _sin);
}

void AdvancedImageDataWithAnimator::Awake() {
    _animator = GetComponent<Animator>();
}

void AdvancedImageDataWithAnimator::Update() {
    if (_animator && _animator->IsEnabled()) RequestRedraw();
}

void AdvancedImage::Check() const {
    Image::Check();
    Require(bool(GetComponent<AdvancedImageData>()), "AdvancedImage needs an AdvancedImageData on the same object");
    // Coordinates may run past 0 to 1 and count on the texture repeating; a sprite cut from a
    // shared texture would show its neighbours.
    Require(!GetSprite() || GetSprite()->Uv == Rect{0, 0, 1, 1},
            "AdvancedImage needs a sprite with a texture of its own: give the SVG data-wrap=\"repeat\"");
}

void AdvancedImage::Awake() {
    Image::Awake();
    _data = GetComponent<AdvancedImageData>();
    _data->OnRedrawRequest.Add(this, &AdvancedImage::SetVerticesDirty);
}

void AdvancedImage::PopulateMesh(Mesh& mesh) {
    Image::PopulateMesh(mesh);
    if (!_data || !ActiveSprite()) return;
    _data->UpdateUVScaling(GetTransform().Size(), ActiveSprite()->Size);
    _data->RewriteUvs(mesh);
}

}  // namespace framework
