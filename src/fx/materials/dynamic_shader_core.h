#pragma once

#include <array>
#include <memory>
#include <optional>
#include <variant>

#include "fx/materials/color_operation.h"

namespace fx {

// Changes to a picture's colours. Each is 0 for none, and is meant to lie between -1 and 1.
struct ColorAdjustments {
    ColorAdjustments operator+(const ColorAdjustments& other) const;
    bool operator==(const ColorAdjustments&) const = default;

    float Saturation = 0;
    float Hue = 0;
    float BrightnessAddictive = 0;
    float BrightnessMultiply = 0;
    float Contrast = 0;
};

// Everything that decides how a dynamic material draws.
struct MaterialLook {
    bool operator==(const MaterialLook&) const = default;

    std::variant<BlendModeFast::BlendMode, BlendModeFast::LayerMode> Blending = BlendModeFast::BlendMode::Alpha;
    ColorAdjustments Adjustments = {};
    Color Tint = {};
    bool Shiny = false;
    bool Mask = false;
    bool ForceTint = false;
};

// Finds the cheapest material that gives a look: a shared one where it can, or else one of its own, which it keeps.
class DynamicShaderCore {
public:
    DynamicShaderCore();

    // Does nothing if the look is that of the last call. Answers whether the material is now another one.
    bool Redraw(const MaterialLook& look);
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }

private:
    std::shared_ptr<Material> ChooseFast(BlendModeFast::BlendMode mode, const ActiveOperations& active);
    std::shared_ptr<Material> ChooseLayer(BlendModeFast::LayerMode mode, const ActiveOperations& active);
    ColorOperationCore& OperationFor(BlendModeFast::BlendMode mode, bool maskOrShine);
    void Upload() const;

    MaterialLook _look;
    std::shared_ptr<Material> _material;
    std::array<std::optional<ColorOperationCore>, 3> _plainOperations;
    std::array<std::optional<ColorOperationCore>, 3> _maskShinyOperations;
    std::optional<ColorOperationCore> _layerOperation;
};

}  // namespace fx
