#pragma once

#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace engine {
class Animator;
}

namespace framework {

// How an AdvancedImage pans, zooms and turns its picture, about the middle of its rectangle.
class AdvancedImageData : public Component {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override { RequestRedraw(); }

    // Keeps the picture at its own size and shape, repeating it to fill the rectangle.
    bool PreserveRatio() const { return _preserveRatio; }
    void SetPreserveRatio(bool preserve) { Set(_preserveRatio, preserve); }
    float Angle() const { return _angle; }
    void SetAngle(float degrees) { Set(_angle, degrees); }
    // A shift along the picture's own axes, and one along the rectangle's.
    Vec2 UvTranslate() const { return _uvTranslate; }
    void SetUvTranslate(Vec2 shift) { Set(_uvTranslate, shift); }
    Vec2 XyTranslate() const { return _xyTranslate; }
    void SetXyTranslate(Vec2 shift) { Set(_xyTranslate, shift); }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 zoom) { Set(_scale, zoom); }

    void RequestRedraw() { OnRedrawRequest.Dispatch(); }
    void UpdateUVScaling(Vec2 imageSize, Vec2 spriteSize, float pixelsPerUnit = 1);
    void RewriteUvs(Mesh& mesh);
    // By the angle of the last rewrite.
    Vec2 RotatePoint(Vec2 point, Vec2 center = Vec2(0)) const;

    Signal<> OnRedrawRequest;

private:
    template <class T>
    void Set(T& setting, T value) {
        setting = value;
        RequestRedraw();
    }

    bool _preserveRatio = true;
    float _angle = 0;
    Vec2 _uvTranslate{0};
    Vec2 _xyTranslate{0};
    Vec2 _scale{1};

    Vec2 _aspectScale{1};
    float _cachedAngle = 0;
    float _sin = 0;
    float _cos = 1;
};

// Redraws in every frame in which the animator on its object runs.
class AdvancedImageDataWithAnimator : public AdvancedImageData {
protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Animator> _animator;
};

// An image whose picture moves inside a rectangle that stays still, as the AdvancedImageData on its object says.
class AdvancedImage : public Image {
public:
    void Check() const override;

protected:
    void Awake() override;
    void PopulateMesh(Mesh& mesh) override;

private:
    Ref<AdvancedImageData> _data;
};

}  // namespace framework
