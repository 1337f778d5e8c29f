/*
 * Passes colour, alpha and sprite on to a renderer wrapper, and animates colour and alpha by
 * tweens that read and write through it.
 */
#include "fx/materials/component_graphic.h"

#include "fx/core/registration.h"

namespace fx {

REGISTER_FX_TYPE(ComponentGraphic);

RendererWrapper& ComponentGraphic::Wrapper() {
    // Bound to the object at the first use, so no start-up method has to run before.
    if (_wrapper.IsEmpty()) _wrapper.SetSceneObject(Object());
    return _wrapper;
}

Tween ComponentGraphic::DOColor(const Color& to, float seconds) {
    return TweenValue(
        *this, [this] { return GetColor(); }, [this](const Color& color) { SetColor(color); }, to, seconds);
}

Tween ComponentGraphic::DOFade(float alpha, float seconds) {
    return TweenValue(
        *this, [this] { return Wrapper().GetAlpha(); }, [this](float value) { Wrapper().SetAlpha(value); }, alpha,
        seconds);
}

}  // namespace fx
