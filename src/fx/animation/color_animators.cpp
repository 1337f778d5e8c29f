/*
 * Turns a progress value into colour, alpha or material changes. The timing base calls
 * UpdateProgress when enabled, on updates and when disabled; ColorBasicAnimator writes straight to
 * a renderer wrapper, while DynamicMaterialAnimator goes through the DynamicMaterial found in
 * Awake. AlphaGroup has no timing and just passes on its own Alpha when that changes.
 */
#include "fx/animation/color_animators.h"

#include "fx/core/registration.h"
#include "fx/materials/dynamic_material.h"

namespace fx {

REGISTER_FX_TYPE(ColorBasicAnimator);
REGISTER_FX_TYPE(DynamicMaterialAnimator);
REGISTER_FX_TYPE(AlphaGroup);

void ColorBasicAnimator::Describe(Fields& f) {
    TimeAnimatorEngine::Describe(f);
    f("_Transition", _transition)("FromTo", _fromTo)("Color", _color);
}

void ColorBasicAnimator::OnEnable() {
    // The wrapper needs its object before the base runs, because the base's OnEnable already calls
    // UpdateProgress(0, false), which writes through it.
    if (_renderer.IsEmpty()) _renderer.SetSceneObject(Object());
    TimeAnimatorEngine::OnEnable();
}

void ColorBasicAnimator::UpdateProgress(float progress, bool turnOff) {
    if (_transition == Transition::Color) _renderer.SetColor(_color.Evaluate(progress));
    // Being off means alpha 0 whatever _fromTo holds; the Color transition ignores turnOff and
    // shows the gradient at the given progress.
    if (_transition == Transition::Alpha) _renderer.SetAlpha(turnOff ? 0 : Lerp(_fromTo.x, _fromTo.y, progress));
}

void ADynamicMaterialEffect::Check() const {
    Require(static_cast<bool>(GetComponent<DynamicMaterial>()), "the object also needs an fx.DynamicMaterial");
}

void ADynamicMaterialEffect::Awake() {
    _material = GetComponent<DynamicMaterial>();
}

void DynamicMaterialAnimator::Describe(Fields& f) {
    TimeAnimatorEngine::Describe(f);
    f("_Transition", _transition)("FromTo", _fromTo)("Color", _color);
}

void DynamicMaterialAnimator::UpdateProgress(float progress, bool turnOff) {
    if (!_material) return;
    if (turnOff) return _material->ClearOffsets();

    const float value = Lerp(_fromTo.x, _fromTo.y, progress);
    switch (_transition) {
        case Transition::BrightnessMultiply: return _material->SetBrightnessMultiply(value, true);
        case Transition::BrightnessAdditive: return _material->SetBrightnessAddictive(value, true);
        case Transition::Alpha: return _material->SetAlpha(value);
        case Transition::Color: return _material->SetColor(_color.Evaluate(progress));
        case Transition::Saturation: return _material->SetSaturation(value, true);
        case Transition::Contrast: return _material->SetContrast(value, true);
        case Transition::Hue: return _material->SetHue(value, true);
    }
}

void AlphaGroup::Describe(Fields& f) {
    f("Alpha", Alpha);
}

void AlphaGroup::OnUpdate() {
    // The exchange stores the new alpha and hands back the old one in one step. Since
    // _appliedAlpha begins at -1, the default Alpha of 1 is applied at the first update.
    if (std::exchange(_appliedAlpha, Alpha) != Alpha) _renderers.SetAlpha(Alpha);
}

}  // namespace fx
