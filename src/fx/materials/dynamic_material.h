#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "fx/core/fast_update.h"
#include "fx/materials/dynamic_shader_core.h"
#include "fx/materials/renderer_wrapper.h"

namespace fx {

// Recolours the object's picture, and chooses how it is blended. It owns the picture's colour and material while it is
// enabled. What is set reaches the material at the next update.
class DynamicMaterial : public UpdateInEditorCore {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    // An offset is added to the field's value, and leaves that as it is.
    void SetSaturation(float value, bool offset) { Pick(offset).Saturation = value; }
    void SetHue(float value, bool offset) { Pick(offset).Hue = value; }
    void SetBrightnessAddictive(float value, bool offset) { Pick(offset).BrightnessAddictive = value; }
    void SetBrightnessMultiply(float value, bool offset) { Pick(offset).BrightnessMultiply = value; }
    void SetContrast(float value, bool offset) { Pick(offset).Contrast = value; }
    void ClearOffsets() { _offsets = {}; }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    void SetAlpha(float alpha) { SetColor(_color.WithA(alpha)); }
    void SetMaskGui(bool mask) { _maskEnabled = mask; }
    void SetForceTint(bool force) { _forceTint = force; }
    void SetShiny(bool shiny) { _shiny = shiny; }
    void SetBlendMode(BlendModeFast::BlendMode mode);
    void SetBlendMode(BlendModeFast::LayerMode mode);
    // Brings the renderer and the material up to date now.
    void SetAllValues();

    const std::shared_ptr<Material>& GetMaterial();
    IRendererWrapper& GetRendererWrapper();

    // Each takes the place of the one that is running.
    Tween DoColor(const Color& to, float duration, float delay = 0);
    Tween DoAlpha(float alpha, float duration, float delay = 0) {
        return DoColor(_color.WithA(alpha), duration, delay);
    }

    // All settings as one text, such as On|Alpha|0|FFFFFFFF|0|0|0|0|Off: whether the mode is a fast one, the mode,
    // saturation, colour, hue, the two brightnesses, contrast and mask. A faulty code counts up to its fault.
    std::string GetColorCode() const;
    void SetColorCode(std::string code);
    // For a tool, after an edit: whichever of the code and the single fields was changed brings the other along.
    void ColorCodeValidate();

    std::string ColorCode;

protected:
    virtual std::unique_ptr<IRendererWrapper> CreateRendererWrapper() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    ColorAdjustments& Pick(bool offset) { return offset ? _offsets : _adjustments; }
    void CheckColor();
    void Redraw();
    bool ReadColorCode(std::string_view code);

    bool _fastBlendModes = true;
    BlendModeFast::BlendMode _blendMode = BlendModeFast::BlendMode::Alpha;
    BlendModeFast::LayerMode _layerMode = BlendModeFast::LayerMode::Screen;
    ColorAdjustments _adjustments;
    Color _color;
    bool _maskEnabled = false;
    bool _forceTint = false;

    ColorAdjustments _offsets;
    bool _shiny = false;
    std::optional<DynamicShaderCore> _core;
    std::unique_ptr<IRendererWrapper> _wrapper;
    Tween _colorTween;
    std::string _appliedColorCode;
    Color _lastColor;  // as last given to the renderer
    float _untilNextCheck = 0;
    float _watchingFor = 0;
};

// The same for every picture and text on the object and below it.
class DynamicMaterialGroup : public DynamicMaterial {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<SceneObject>> IgnoreSceneObjects;

protected:
    // Before the single ones, so that those below it have the last word.
    UpdateExecutionOrder OnUpdateExecutionOrder() const override { return UpdateExecutionOrder::OnBeforeUpdate; }
    std::unique_ptr<IRendererWrapper> CreateRendererWrapper() const override;
};

}  // namespace fx
