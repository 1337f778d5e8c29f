/*
 * Sweeps a light over a picture by writing shine properties to the material its DynamicMaterial
 * provides. Each running update asks for the shiny material, checks whether the renderer's code
 * has changed, and then writes the colour and distortion for the current progress. The remaining
 * values go out through SetAllValues, on enabling, after a code change or when a caller has
 * altered the fields. ShinyShared supplies the built-in textures, between which and a custom one
 * ChooseTexture decides.
 */
#include "fx/animation/shiny_animator.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "fx/core/registration.h"
#include "fx/core/resources.h"
#include "fx/materials/dynamic_material.h"

namespace fx {

REGISTER_FX_TYPE(ShinyShared);
REGISTER_FX_TYPE(ShinyAnimator);

void ShinySettings::Describe(Fields& f) {
    f("LightSize", LightSize)("LightOnly", LightOnly)("LightBump", LightBump)("Intensity", Intensity);
}

const ShinyShared& ShinyShared::Instance() {
    static const ShinyShared none;
    const std::shared_ptr<ShinyShared> found = FindResource<ShinyShared>("ShinyShared");
    return found ? *found : none;
}

void ShinyShared::Describe(Fields& f) {
    f("ShinyClassic", _textures[0])("ShinyLeft", _textures[1])("ShinyTop", _textures[2])("ShinyCenter", _textures[3]);
}

bool ShinyShared::IsInDatabase(const std::shared_ptr<Texture>& texture) const {
    // The null check matters: unfilled slots are null too, so an animator without a texture would
    // otherwise count as having a built-in one.
    return texture && std::ranges::count(_textures, texture) > 0;
}

const std::shared_ptr<Texture>& ShinyShared::GetTexture(ShinyType type) const {
    // CUSTOM has no slot of its own; its index 4 is limited to 3, the last slot, so the lookup
    // stays inside the array.
    return _textures[std::min(static_cast<std::size_t>(type), _textures.size() - 1)];
}

void ShinyWrapper::SetSettings(std::shared_ptr<Material> material, const ShinySettings& settings, const Color& color,
                               const Vec4& atlasArea) {
    // Between sweeps the picture has the canvas's own material, which is everyone's: the shine's values wait for its
    // own.
    _material = material == Material::Default() ? nullptr : std::move(material);
    if (!_material) return;
    _material->SetFloat("_LightSize", settings.LightSize);
    _material->SetFloat("_Intensity", settings.Intensity);
    _material->SetFloat("_OnlyLight", settings.LightOnly);
    _material->SetFloat("_LightBump", settings.LightBump);
    _material->SetVector("_TexcoordAtlas", atlasArea);
    SetColorShiny(color);
}

void ShinyWrapper::SetColorShiny(const Color& color) const {
    // Without a material the value is dropped, not kept for later, so SetSettings has to run again
    // once there is one.
    if (_material) _material->SetColor("_ColorShiny", color);
}

void ShinyWrapper::SetDistortion(float value) const {
    if (_material) _material->SetFloat("_Distortion", value);
}

void ShinyWrapper::SetTexture(std::shared_ptr<Texture> texture) const {
    if (_material) _material->SetTexture("_MainTex2", std::move(texture));
}

void ShinyAnimator::Describe(Fields& f) {
    TimeAnimatorEngine::Describe(f);
    f("_ShinyType", Type)("ShinyTexture", ShinyTexture)("ShinyMove", ShinyMove)("ShinyColor", ShinyColor);
    f("Settings", Settings);
}

void ShinyAnimator::OnEnable() {
    TimeAnimatorEngine::OnEnable();
    SetAllValues();
}

void ShinyAnimator::UpdateProgress(float progress, bool turnOff) {
    if (!_material) return;
    _material->SetShiny(!turnOff);
    if (turnOff) return;

    // The shine has a material of its own, which the picture gets at the dynamic material's next update.
    _code.clear();
    _material->GetRendererWrapper().AppendHasCode(_code);
    // A different code is taken as a sign that the picture may have another material, which still
    // lacks the shine's values. Comparing against a view of the reused buffer means a string is
    // assigned only on a change.
    if (std::string_view(_code.data(), _code.size()) != _lastCode) {
        _lastCode.assign(_code.data(), _code.size());
        SetAllValues();
    }
    _shine.SetColorShiny(ShinyColor.Evaluate(progress));
    // With the default ShinyMove of 1.18 to 0, progress 0.5 gives a distortion of 0.59.
    _shine.SetDistortion(Lerp(ShinyMove.x, ShinyMove.y, progress));
}

void ShinyAnimator::SetAllValues() {
    // Done before the material check, so that Type and ShinyTexture agree even on an object
    // without a dynamic material.
    ChooseTexture();
    if (!_material) return;
    _shine.SetSettings(_material->GetMaterial(), Settings, ShinyColor.Evaluate(LastProgress()),
                       _material->GetRendererWrapper().GetTextureCoords());
    _shine.SetTexture(ShinyTexture);
}

// The type and the texture follow each other, and a custom texture is remembered while a built-in one shows.
void ShinyAnimator::ChooseTexture() {
    const ShinyShared& shared = ShinyShared::Instance();
    const bool isBuiltIn = shared.IsInDatabase(ShinyTexture);
    if (Type == ShinyType::CUSTOM && isBuiltIn) {
        ShinyTexture = _customTexture;
    } else if (Type != ShinyType::CUSTOM && (isBuiltIn || ShinyTexture == _customTexture)) {
        // Starting as CLASSIC with no texture lands here, as both textures are null and therefore
        // equal.
        ShinyTexture = shared.GetTexture(Type);
    } else {
        // Reached by a texture that is neither built-in nor the remembered one, or by CUSTOM with
        // its own texture. Naming T while Type is LEFT makes it CUSTOM and remembers T; setting
        // LEFT again shows the built-in one, and CUSTOM then brings T back.
        Type = ShinyType::CUSTOM;
        _customTexture = ShinyTexture;
    }
}

}  // namespace fx
