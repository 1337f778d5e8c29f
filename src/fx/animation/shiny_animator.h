#pragma once

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>

#include "fx/animation/color_animators.h"

namespace fx {

// Where a shine comes from: the upper left, the left, the top, the middle, or as a texture of the content's says.
BOOST_DEFINE_ENUM_CLASS(ShinyType, CLASSIC, LEFT, TOP, CENTER, CUSTOM)

struct ShinySettings {
    void Describe(Fields& f);

    float LightSize = 0.25f;
    float LightOnly = 0;      // 1 shows the shine without the picture
    float LightBump = 0.18f;  // how far the picture's bright parts bend it
    float Intensity = 1;
};

// The built-in shine textures.
class ShinyShared : public Described {
public:
    static const ShinyShared& Instance();
    void Describe(Fields& f) override;

    bool IsInDatabase(const std::shared_ptr<Texture>& texture) const;
    const std::shared_ptr<Texture>& GetTexture(ShinyType type) const;

private:
    std::array<std::shared_ptr<Texture>, 4> _textures;  // by type
};

// Writes a shine's properties to a material, once it has been given one.
class ShinyWrapper {
public:
    void SetSettings(std::shared_ptr<Material> material, const ShinySettings& settings, const Color& color,
                     const Vec4& atlasArea);
    void SetColorShiny(const Color& color) const;
    void SetDistortion(float value) const;
    void SetTexture(std::shared_ptr<Texture> texture) const;

private:
    std::shared_ptr<Material> _material;
};

// Sweeps a shine over the object's picture.
class ShinyAnimator : public ADynamicMaterialEffect {
public:
    void Describe(Fields& f) override;
    // Call it after changing the fields.
    void SetAllValues();

    ShinyType Type = ShinyType::CLASSIC;
    std::shared_ptr<Texture> ShinyTexture;  // naming one makes the type CUSTOM
    Vec2 ShinyMove{1.18f, 0};               // from before the picture to beyond it
    Gradient ShinyColor;
    ShinySettings Settings;

private:
    void OnEnable() override;
    void UpdateProgress(float progress, bool turnOff) override;
    void ChooseTexture();

    ShinyWrapper _shine;
    std::shared_ptr<Texture> _customTexture;
    std::string _lastCode;
    fmt::memory_buffer _code;  // this frame's, kept for its memory
};

}  // namespace fx
