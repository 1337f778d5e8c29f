/*
 * Keeps a picture's colour, adjustments and blend mode, and brings them to its renderer. While
 * enabled, a new colour goes to the renderer at once, and the other settings wait for Redraw,
 * which gathers everything into a look for the shader core and gives the core's material to the
 * renderer. The wrapper and the core are made together on first use, so code must call
 * GetRendererWrapper before it touches the core. A colour code carries the settings as text,
 * without the offsets, shininess and forced tint.
 */
#include "fx/materials/dynamic_material.h"

#include <charconv>
#include <sstream>

#include "fx/core/registration.h"
#include "fx/helpers/color_extensions.h"

namespace fx {
namespace {

constexpr float ColorCheckSeconds = 1;
constexpr std::size_t ColorCodeFields = 9;

std::string_view OnOrOff(bool on) {
    return on ? "On" : "Off";
}

// Each of these leaves its target alone, and answers false, if the text does not read.
bool Read(std::string_view text, float& number) {
    float read = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), read);
    // A number with anything behind it, such as 1x, is refused as well.
    if (error != std::errc() || end != text.end()) return false;
    number = read;
    return true;
}

bool Read(const std::string& text, Color& color) {
    const std::optional<Color> read = Color::Parse('#' + text);
    color = read.value_or(color);
    return read.has_value();
}

template <class Enum>
    requires std::is_enum_v<Enum>
bool Read(std::string_view text, Enum& mode) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [name, number] : Enumerators<Enum>) {
        if (!std::ranges::equal(name, text, {}, lower, lower)) continue;
        mode = static_cast<Enum>(number);
        return true;
    }
    return false;
}

}  // namespace

REGISTER_FX_TYPE(DynamicMaterial);
REGISTER_FX_TYPE(DynamicMaterialGroup);

void DynamicMaterial::Describe(Fields& f) {
    f("FastBlendModes", _fastBlendModes)("BlendMode", _blendMode)("_BlendMode", _layerMode);
    f("Saturation", _adjustments.Saturation)("Color", _color)("Hue", _adjustments.Hue);
    f("BrightnessAddictive", _adjustments.BrightnessAddictive)("BrightnessMultiply", _adjustments.BrightnessMultiply);
    f("Contrast", _adjustments.Contrast)("MaskEnabled", _maskEnabled)("ForceTint", _forceTint)("ColorCode", ColorCode);
}

void DynamicMaterial::OnFieldsChanged() {
    if (IsActiveAndEnabled()) SetAllValues();
}

void DynamicMaterial::Awake() {
    // A stored code wins over the single fields, as far as it reads.
    if (!ColorCode.empty()) SetColorCode(ColorCode);
}

void DynamicMaterial::OnEnable() {
    _watchingFor = ColorCheckSeconds;
    UpdateInEditorCore::OnEnable();
    SetAllValues();
}

void DynamicMaterial::OnDisable() {
    UpdateInEditorCore::OnDisable();
    // Without a wrapper no material was ever given, so there is nothing to take back.
    if (_wrapper) _wrapper->SetMaterialDefault();
}

void DynamicMaterial::OnUpdate() {
    CheckColor();
    Redraw();
}

std::unique_ptr<IRendererWrapper> DynamicMaterial::CreateRendererWrapper() const {
    return std::make_unique<RendererWrapper>();
}

IRendererWrapper& DynamicMaterial::GetRendererWrapper() {
    if (!_wrapper) {
        // Made here rather than in a constructor, where the virtual call below would not reach a
        // derived class's override.
        _core.emplace();
        _wrapper = CreateRendererWrapper();
        _wrapper->SetSceneObject(Object());
    }
    return *_wrapper;
}

const std::shared_ptr<Material>& DynamicMaterial::GetMaterial() {
    GetRendererWrapper();
    return _core->GetMaterial();
}

void DynamicMaterial::SetColor(const Color& color) {
    _color = color;
    // While disabled the colour is only kept; OnEnable hands it over through SetAllValues.
    if (!IsActiveAndEnabled()) return;
    GetRendererWrapper().SetColor(color);
    // Lets CheckColor tell this colour from one set by others.
    _lastColor = color;
}

void DynamicMaterial::SetBlendMode(BlendModeFast::BlendMode mode) {
    _fastBlendModes = true;
    _blendMode = mode;
}

void DynamicMaterial::SetBlendMode(BlendModeFast::LayerMode mode) {
    _fastBlendModes = false;
    _layerMode = mode;
}

void DynamicMaterial::SetAllValues() {
    SetColor(_color);
    // Redraw does not check this itself, and would give a disabled object's renderer the material.
    if (IsActiveAndEnabled()) Redraw();
}

// Adopts a colour that someone else gave the renderer. Once one has been seen, more are likely to follow.
void DynamicMaterial::CheckColor() {
    _watchingFor -= GetDeltaTime();
    _untilNextCheck -= GetDeltaTime();
    // While watching, every update compares the colours; afterwards about one update a second
    // does. A foreign colour starts another second of watching, so a fade run by others is
    // followed closely.
    if (_watchingFor <= 0 && _untilNextCheck > 0) return;

    _untilNextCheck = ColorCheckSeconds;
    const IRendererWrapper& renderer = GetRendererWrapper();
    if (!renderer.IsRendererSupport() || renderer.GetColor() == _lastColor) return;
    _watchingFor = ColorCheckSeconds;
    SetColor(renderer.GetColor());
}

void DynamicMaterial::Redraw() {
    IRendererWrapper& renderer = GetRendererWrapper();
    MaterialLook look{_blendMode, _adjustments + _offsets, _color, _shiny, _maskEnabled, _forceTint};
    if (!_fastBlendModes) look.Blending = _layerMode;
    // The material is compared too because OnDisable gives the renderer its default one without
    // telling the core: after enabling again, even an unchanged look has to be handed over.
    if (_core->Redraw(look) || renderer.GetMaterial() != _core->GetMaterial())
        renderer.SetMaterial(_core->GetMaterial());
}

Tween DynamicMaterial::DoColor(const Color& to, float duration, float delay) {
    // Two running tweens would both write the colour.
    _colorTween.Kill();
    _colorTween =
        TweenValue(*this, [this] { return _color; }, [this](const Color& color) { SetColor(color); }, to, duration);
    return _colorTween.SetDelay(delay);
}

std::string DynamicMaterial::GetColorCode() const {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", OnOrOff(_fastBlendModes),
                       _fastBlendModes ? EnumName(_blendMode) : EnumName(_layerMode), _adjustments.Saturation,
                       ToHexRgba(_color), _adjustments.Hue, _adjustments.BrightnessAddictive,
                       _adjustments.BrightnessMultiply, _adjustments.Contrast, OnOrOff(_maskEnabled));
}

void DynamicMaterial::SetColorCode(std::string code) {
    // After a refusal the code is written anew from the fields, including those read before the
    // fault. Both strings end up equal, so ColorCodeValidate can notice a later edit of the code.
    _appliedColorCode = ColorCode = ReadColorCode(code) ? std::move(code) : GetColorCode();
    SetAllValues();
}

bool DynamicMaterial::ReadColorCode(std::string_view code) {
    std::vector<std::string> parts;
    // getline reports no empty part after a final separator, so the added one makes an empty last
    // field count.
    std::istringstream stream(std::string(code) + '|');
    for (std::string part; std::getline(stream, part, '|');) parts.push_back(part);
    if (parts.size() != ColorCodeFields) return false;

    _fastBlendModes = parts[0] == "On";
    // Stops at the first part that does not read: a faulty hue leaves mode, saturation and colour
    // changed, and the later fields as they were.
    const bool isSound = (_fastBlendModes ? Read(parts[1], _blendMode) : Read(parts[1], _layerMode)) &&
                         Read(parts[2], _adjustments.Saturation) && Read(parts[3], _color) &&
                         Read(parts[4], _adjustments.Hue) && Read(parts[5], _adjustments.BrightnessAddictive) &&
                         Read(parts[6], _adjustments.BrightnessMultiply) && Read(parts[7], _adjustments.Contrast);
    if (isSound) _maskEnabled = parts[8] == "On";
    return isSound;
}

void DynamicMaterial::ColorCodeValidate() {
    if (!IsActiveAndEnabled()) return;
    // The fields are looked at first, so they win if both were edited.
    if (_appliedColorCode != GetColorCode()) {
        SetColorCode(GetColorCode());
    } else if (_appliedColorCode != ColorCode) {
        SetColorCode(ColorCode);
    }
}

void DynamicMaterialGroup::Describe(Fields& f) {
    DynamicMaterial::Describe(f);
    f("IgnoreSceneObjects", IgnoreSceneObjects);
}

std::unique_ptr<IRendererWrapper> DynamicMaterialGroup::CreateRendererWrapper() const {
    auto group = std::make_unique<RendererWrapperGroup>();
    // Handed over only here, when GetRendererWrapper first needs the wrapper.
    group->SetIgnoreListSceneObjects(IgnoreSceneObjects);
    return group;
}

}  // namespace fx
