/*
 * Each effect draws through a material of its own, made at the first enabling and kept for later
 * ones. Enabling puts it on the renderer, sends the settings and takes a step of zero seconds, so
 * that the animated values are there from the start. Each update then moves them on by the frame's
 * time. The base class runs this course, and the derived ones decide what is sent.
 */
#include "fx/visuals/shader_effects.h"

#include "engine/render/texture.h"
#include "fx/core/registration.h"
#include "fx/core/resources.h"
#include "fx/materials/shared_material.h"

namespace fx {
namespace {

// Lets the offset jump once it passes the limit in the direction it moves. With a zone of (1, 0)
// and a positive speed, 1.2 becomes 0; with a negative speed it stays 1.2.
float KeptInZone(float offset, float speed, Vec2 zone) {
    const float limit = zone.x;
    const bool passed = (speed > 0 && offset > limit) || (speed < 0 && offset < limit);
    return passed && zone.x != zone.y ? zone.y : offset;
}

}  // namespace

REGISTER_FX_TYPE(AlphaMaskBasic);
REGISTER_FX_TYPE(InfiniteMove);
REGISTER_FX_TYPE(ClipRotation);

void AShaderEffect::OnEnable() {
    UpdateInEditorCore::OnEnable();
    if (!_material) _material = MakeMaterial(_shader);
    _renderer.SetSceneObject(Object());
    _renderer.SetMaterial(_material);
    Refresh();
    Step(0);
}

void AShaderEffect::OnDisable() {
    UpdateInEditorCore::OnDisable();
    // The effect's own material stays in _material, ready for the next enabling.
    _renderer.SetMaterial(SharedMaterial::Instance().Alpha());
}

void AShaderEffect::Refresh() {
    // Before the first enabling there is no material to write to; OnEnable sends the settings once
    // it has made one.
    if (_material) SendSettings(*_material);
}

void AShaderEffect::Step(float seconds) {
    // Read again on each step, so that the shader follows when the texture coordinates change.
    _material->SetVector("_TexcoordAtlas", _renderer.GetTextureCoords());
    Animate(*_material, seconds);
}

void ASlidingEffect::Describe(Fields& f) {
    f("_Mask", _mask)("_OffsetXSpeed", _speed.x)("_OffsetYSpeed", _speed.y);
    f("_OffsetX", _offset.x)("_OffsetY", _offset.y)("_BlendModeAdd", _blendModeAdd);
}

void ASlidingEffect::SendSettings(Material& material) {
    using BlendModeFast::BlendMode;
    material.SetTexture("_MainTex2", _mask);
    BlendModeFast::SetBlendMode(material, _blendModeAdd ? BlendMode::Additive : BlendMode::Alpha);
}

void AlphaMaskBasic::Animate(Material& material, float seconds) {
    _offset += _speed * seconds;
    material.SetFloat("_OffestX", _offset.x);
    material.SetFloat("_OffestY", _offset.y);
}

void InfiniteMove::Describe(Fields& f) {
    ASlidingEffect::Describe(f);
    f("_ScaleX", _tiling.x)("_ScaleY", _tiling.y)("_Brightness", _brightness)("ZoneX", _zoneX)("ZoneY", _zoneY);
}

void InfiniteMove::SendSettings(Material& material) {
    ASlidingEffect::SendSettings(material);
    // With the keyword off, the shader can do without a mask.
    material.SetKeyword("ALPHA_MASK", _mask != nullptr);
}

void InfiniteMove::Animate(Material& material, float seconds) {
    _offset += _speed * seconds;
    // Each axis is checked after the move, by its own speed and zone. An axis that stands still
    // does not jump.
    _offset = {KeptInZone(_offset.x, _speed.x, _zoneX), KeptInZone(_offset.y, _speed.y, _zoneY)};
    material.SetFloat("_Brightness", _brightness);
    material.SetTextureOffset("_MainTex", _offset);
    material.SetTextureScale("_MainTex", _tiling);
}

void ClipRotation::Describe(Fields& f) {
    f("_RotationSpeed", _rotationSpeed)("_ClipY", _clipY)("_Rotation", _rotation);
}

void ClipRotation::SendSettings(Material& material) {
    material.SetFloat("_ClipY", _clipY);
}

void ClipRotation::Animate(Material& material, float seconds) {
    _rotation += _rotationSpeed * seconds;
    material.SetFloat("_Rotation", _rotation);
}

}  // namespace fx
