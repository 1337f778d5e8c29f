#pragma once

#include "engine/anim/tween.h"
#include "fx/materials/renderer_wrapper.h"

namespace fx {

// The colour and the sprite of whichever renderer the object has.
class ComponentGraphic : public Component {
public:
    Color GetColor() { return Wrapper().GetColor(); }
    void SetColor(const Color& color) { Wrapper().SetColor(color); }
    std::shared_ptr<Sprite> GetSprite() { return Wrapper().GetSprite(); }
    void SetSprite(const std::shared_ptr<Sprite>& sprite) { Wrapper().SetSprite(sprite); }

    Tween DOColor(const Color& to, float seconds);
    Tween DOFade(float alpha, float seconds);

private:
    RendererWrapper& Wrapper();

    RendererWrapper _wrapper;
};

}  // namespace fx
