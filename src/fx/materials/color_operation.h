#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "fx/materials/blend_modes.h"

namespace fx {

// Which of the colour operations change anything.
struct ActiveOperations {
    bool IsBasic() const { return Tint || BrightnessAdd || BrightnessMultiply; }
    bool IsAdvanced() const { return Saturation || Contrast || Hue; }
    bool NeedsOwnValues() const { return BrightnessAdd || BrightnessMultiply || IsAdvanced(); }

    bool Tint = false;
    bool BrightnessAdd = false;
    bool BrightnessMultiply = false;
    bool Saturation = false;
    bool Contrast = false;
    bool Hue = false;
};

// One object's own material of a multi-purpose shader, and the keywords that switch that shader's features.
class ColorOperationCore {
public:
    // Merged keywords switch three operations at a time, which makes for fewer variants to compile.
    enum class Keywords { Single, Merged };

    ColorOperationCore(std::string_view shader, Keywords keywords);

    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetKeys(const ActiveOperations& active);
    void SetShiny(bool on);
    void SetMask(bool on);
    void SetBlendMode(BlendModeFast::LayerMode mode);

private:
    std::shared_ptr<Material> _material;
    Keywords _keywords;
    std::optional<BlendModeFast::LayerMode> _layerMode;
};

}  // namespace fx
