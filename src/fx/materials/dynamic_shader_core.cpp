/*
 * Turns a look into a material: Redraw works out which colour operations are in use, ChooseFast or
 * ChooseLayer picks the material, and Upload writes the look's numbers into it. The choosers and
 * Upload read _look besides their arguments, so Redraw has to store the new look before it calls
 * them. Operations with materials of their own are made on first use and then kept, so going back
 * to an earlier kind of look makes nothing new.
 */
#include "fx/materials/dynamic_shader_core.h"

#include "engine/render/material.h"
#include "fx/materials/shared_material.h"

namespace fx {

using BlendModeFast::BlendMode;
using BlendModeFast::LayerMode;
using Keywords = ColorOperationCore::Keywords;

ColorAdjustments ColorAdjustments::operator+(const ColorAdjustments& other) const {
    return {Saturation + other.Saturation, Hue + other.Hue, BrightnessAddictive + other.BrightnessAddictive,
            BrightnessMultiply + other.BrightnessMultiply, Contrast + other.Contrast};
}

// A first Redraw with a default look returns early, so it leaves this material in place.
DynamicShaderCore::DynamicShaderCore() : _material(SharedMaterial::Instance().Alpha()) {}

bool DynamicShaderCore::Redraw(const MaterialLook& look) {
    if (std::exchange(_look, look) == look) return false;
    const ActiveOperations active{
        .Tint = look.ForceTint || look.Tint != Color::White(),
        .BrightnessAdd = look.Adjustments.BrightnessAddictive != 0,
        .BrightnessMultiply = look.Adjustments.BrightnessMultiply != 0,
        .Saturation = look.Adjustments.Saturation != 0,
        .Contrast = look.Adjustments.Contrast != 0,
        .Hue = look.Adjustments.Hue != 0,
    };
    const BlendMode* fast = std::get_if<BlendMode>(&look.Blending);
    // The old material is held until the end, so a new one cannot take its address and pass for it
    // in the comparison.
    const std::shared_ptr<Material> before = std::exchange(
        _material, fast ? ChooseFast(*fast, active) : ChooseLayer(std::get<LayerMode>(look.Blending), active));
    // The canvas's own material takes no values: it is shared by everything drawn plain.
    if (_material && _material != Material::Default()) Upload();
    // Values are written in place, so a look that differs only in its numbers can answer false.
    return _material != before;
}

std::shared_ptr<Material> DynamicShaderCore::ChooseFast(BlendMode mode, const ActiveOperations& active) {
    if (!_look.Shiny && !active.NeedsOwnValues()) {
        const SharedMaterial& shared = SharedMaterial::Instance();
        // The mask comes before the tint: a masked look gets the mask material whether it is
        // tinted or not.
        if (_look.Mask) return shared.GetMaskTint(mode);
        return active.Tint ? shared.GetTint(mode) : shared.GetFast(mode);
    }
    ColorOperationCore& operation = OperationFor(mode, _look.Shiny || _look.Mask);
    // Alpha and Additive share one operation, so the blend mode has to be set again on each call.
    if (mode <= BlendMode::Additive) BlendModeFast::SetBlendMode(*operation.GetMaterial(), mode);
    operation.SetKeys(active);
    operation.SetShiny(_look.Shiny);
    operation.SetMask(_look.Mask);
    return operation.GetMaterial();
}

ColorOperationCore& DynamicShaderCore::OperationFor(BlendMode mode, bool maskOrShine) {
    constexpr std::string_view shaders[] = {"NoAlphaAdditive", "Multiply", "Overlay"};
    // Modes other than Overlay and Multiply share slot 0. A masked Overlay takes slot 2 of
    // _maskShinyOperations, with the shader "DynamicMaterial/ColorOperation/MaskShiny/Overlay" and
    // merged keywords.
    const std::size_t kind = mode == BlendMode::Overlay ? 2 : mode == BlendMode::Multiply ? 1 : 0;
    std::optional<ColorOperationCore>& operation = (maskOrShine ? _maskShinyOperations : _plainOperations)[kind];
    if (!operation) {
        operation.emplace(
            fmt::format("DynamicMaterial/ColorOperation/{}{}", maskOrShine ? "MaskShiny/" : "", shaders[kind]),
            maskOrShine && kind != 0 ? Keywords::Merged : Keywords::Single);
    }
    return *operation;
}

std::shared_ptr<Material> DynamicShaderCore::ChooseLayer(LayerMode mode, const ActiveOperations& active) {
    if (!_layerOperation) _layerOperation.emplace("DynamicMaterial/LayerBlendModes", Keywords::Merged);
    // One material serves all layer modes, so what the last look set must be overwritten.
    _layerOperation->SetBlendMode(mode);
    _layerOperation->SetKeys(active);
    _layerOperation->SetMask(_look.Mask);
    return _layerOperation->GetMaterial();
}

void DynamicShaderCore::Upload() const {
    // Downwards, -1 takes everything away; upwards, the eye needs much more for as strong an effect.
    const auto widened = [](float amount, float gain) { return amount > 0 ? amount * gain : amount; };
    const ColorAdjustments& adjustments = _look.Adjustments;
    _material->SetFloat("_Saturation", -widened(adjustments.Saturation, 3));
    // A contrast of 0.2 becomes 3, 0 becomes the neutral 1, and -1 becomes 0.
    _material->SetFloat("_Contrast", widened(adjustments.Contrast, 10) + 1);
    _material->SetFloat("_Hue", adjustments.Hue * 3.14159f);
    _material->SetFloat("_BrightnessAdditive", adjustments.BrightnessAddictive);
    _material->SetFloat("_BrightnessMultiply", widened(adjustments.BrightnessMultiply, 5) + 1);
    _material->SetColor("_Color", _look.Tint);
}

}  // namespace fx
