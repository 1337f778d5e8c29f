/*
 * Makes a material from a shader's name and switches its features by turning keywords on and off.
 * The current layer mode is remembered, because its keyword has to go off when another comes on.
 */
#include "fx/materials/color_operation.h"

#include <cctype>

#include "fx/core/resources.h"

namespace fx {
namespace {

std::string KeywordOf(BlendModeFast::LayerMode mode) {
    // LinearDodge becomes BLENDMODES_MODE_LINEARDODGE, so renaming an enumerator renames its
    // keyword.
    std::string keyword = "BLENDMODES_MODE_";
    for (const char letter : EnumName(mode)) keyword += static_cast<char>(std::toupper(letter));
    return keyword;
}

}  // namespace

ColorOperationCore::ColorOperationCore(std::string_view shader, Keywords keywords)
    : _material(MakeMaterial(shader)), _keywords(keywords) {}

void ColorOperationCore::SetKeys(const ActiveOperations& active) {
    // One active operation switches its whole group on: Hue alone sets ADVANCED.
    if (_keywords == Keywords::Merged) {
        _material->SetKeyword("ADVANCED", active.IsAdvanced());
        _material->SetKeyword("BASIC", active.IsBasic());
        return;
    }
    _material->SetKeyword("SATURATION", active.Saturation);
    _material->SetKeyword("CONTRAST", active.Contrast);
    _material->SetKeyword("HUE", active.Hue);
    _material->SetKeyword("TINT", active.Tint);
    _material->SetKeyword("BRIGHTNESS_ADDITIVE", active.BrightnessAdd);
    _material->SetKeyword("BRIGHTNESS_MULTIPLY", active.BrightnessMultiply);
}

void ColorOperationCore::SetShiny(bool on) {
    _material->SetKeyword("SHINY", on);
}

void ColorOperationCore::SetMask(bool on) {
    _material->SetKeyword("MASK", on);
}

void ColorOperationCore::SetBlendMode(BlendModeFast::LayerMode mode) {
    // The remembered mode is empty before the first call, so the first mode is always set.
    if (_layerMode == mode) return;
    if (_layerMode) _material->SetKeyword(KeywordOf(*_layerMode), false);
    _material->SetKeyword(KeywordOf(mode), true);
    _layerMode = mode;
}

}  // namespace fx
