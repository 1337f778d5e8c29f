#pragma once

#include "engine/render/gradient.h"
#include "fx/animation/time_animator_engine.h"
#include "fx/materials/renderer_wrapper.h"

namespace fx {

class DynamicMaterial;

// Fades the object's picture, or takes it through a gradient. It needs no material.
class ColorBasicAnimator : public TimeAnimatorEngine {
public:
    enum class Transition { Alpha = 1, Color };
    BOOST_DESCRIBE_NESTED_ENUM(Transition, Alpha, Color)

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void UpdateProgress(float progress, bool turnOff) override;

    Transition _transition = Transition::Alpha;
    Vec2 _fromTo{0, 1};
    Gradient _color;
    RendererWrapper _renderer;
};

// Base of the effects that work through the DynamicMaterial of their object.
class ADynamicMaterialEffect : public TimeAnimatorEngine {
public:
    void Check() const override;

protected:
    void Awake() override;

    Ref<DynamicMaterial> _material;
};

// Animates one value of the object's dynamic material.
class DynamicMaterialAnimator : public ADynamicMaterialEffect {
public:
    enum class Transition { BrightnessMultiply, BrightnessAdditive, Alpha, Color, Saturation, Contrast, Hue };
    BOOST_DESCRIBE_NESTED_ENUM(Transition, BrightnessMultiply, BrightnessAdditive, Alpha, Color, Saturation, Contrast,
                               Hue)

    void Describe(Fields& f) override;

private:
    void UpdateProgress(float progress, bool turnOff) override;

    Transition _transition = Transition::BrightnessMultiply;
    Vec2 _fromTo{0, 0.75f};
    Gradient _color;
};

// Gives every picture and text on and below the object the same alpha, whenever that changes.
class AlphaGroup : public UpdateInEditorCore {
public:
    void Describe(Fields& f) override;
    void SetAlpha(float alpha) { Alpha = alpha; }

    float Alpha = 1;

private:
    void Awake() override { _renderers.SetSceneObject(Object()); }
    void OnUpdate() override;

    RendererWrapperGroup _renderers;
    float _appliedAlpha = -1;
};

}  // namespace fx
