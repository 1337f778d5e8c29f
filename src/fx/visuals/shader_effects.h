#pragma once

#include <memory>
#include <string_view>

#include "fx/core/fast_update.h"
#include "fx/materials/renderer_wrapper.h"

namespace fx {

// Base of the effects that give the object's picture a material of their own while they are enabled.
class AShaderEffect : public UpdateInEditorCore {
public:
    void OnFieldsChanged() override { Refresh(); }
    // Sends the settings that are not sent every frame.
    void Refresh();

protected:
    explicit AShaderEffect(std::string_view shader) : _shader(shader) {}

    virtual void SendSettings(Material& material) = 0;
    virtual void Animate(Material& material, float seconds) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { Step(GetDeltaTime()); }
    void Step(float seconds);

    std::string_view _shader;
    std::shared_ptr<Material> _material;
    RendererWrapper _renderer;
};

// An effect with a mask and something that slides, by textures' widths and heights a second.
class ASlidingEffect : public AShaderEffect {
public:
    void Describe(Fields& f) override;

protected:
    using AShaderEffect::AShaderEffect;

    void SendSettings(Material& material) override;

    std::shared_ptr<Texture> _mask;
    Vec2 _speed{0};
    Vec2 _offset{0};
    bool _blendModeAdd = false;
};

// Slides a repeating mask over the picture.
class AlphaMaskBasic : public ASlidingEffect {
public:
    AlphaMaskBasic() : ASlidingEffect("fk/AlphaMaskRepeat") {}

private:
    void Animate(Material& material, float seconds) override;
};

// Scrolls the picture, which must have a repeating texture of its own, without end.
class InfiniteMove : public ASlidingEffect {
public:
    InfiniteMove() : ASlidingEffect("fk/anim/InfiniteMove2") {}
    void Describe(Fields& f) override;

private:
    void SendSettings(Material& material) override;
    void Animate(Material& material, float seconds) override;

    Vec2 _tiling{1};
    float _brightness = 1;
    // A limit, and where the offset jumps to on passing it. Equal numbers mean no limit.
    Vec2 _zoneX{0};
    Vec2 _zoneY{0};
};

// Cuts the picture off along a line that turns about its middle.
class ClipRotation : public AShaderEffect {
public:
    ClipRotation() : AShaderEffect("fk/anim/ClipRotation") {}
    void Describe(Fields& f) override;

private:
    void SendSettings(Material& material) override;
    void Animate(Material& material, float seconds) override;

    float _rotationSpeed = 0;  // degrees a second
    float _clipY = 0;          // the line's distance from the middle, in heights of the picture
    float _rotation = 0;
};

}  // namespace fx
