#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/described.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"

namespace engine {

class Texture;

// A shader with values for its uniforms and keywords. Meshes batch only when they share one material object, so take a
// private copy only for values that really are private.
class Material : public Described {
public:
    Material() = default;  // draws texture times vertex colour
    explicit Material(std::shared_ptr<Shader> shader);
    void Describe(Fields& f) override;

    static const std::shared_ptr<Material>& Default();
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    Shader& GetShader() const { return _shader ? *_shader : Shader::Default(); }

    // A property that has not been set reads as the shader's default, or else as zero.
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetVector(std::string_view name, const Vec4& value);
    Vec4 GetVector(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value) { SetVector(name, {value.R, value.G, value.B, value.A}); }
    Color GetColor(std::string_view name) const;

    // One that has not been set is white. "_MainTex", when set, replaces the texture that a mesh comes with.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // Tiling and offset reach the shader as the xy and zw of the uniform `<name>_ST`.
    void SetTextureScale(std::string_view name, const Vec2& scale);
    void SetTextureOffset(std::string_view name, const Vec2& offset);

    void SetKeyword(std::string_view keyword, bool enabled) { _keywords.Set(keyword, enabled); }
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.Has(keyword); }
    const KeywordSet& Keywords() const { return _keywords; }

    // Differs whenever anything that the material gives a shader differs.
    std::uint64_t Fingerprint() const;

    // The material's own blending, or else what its shader asks for.
    Blend GetBlend() const;
    void SetBlend(Blend blend);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    BlendFactor FactorNamed(const std::string& name, BlendFactor fallback) const;

    std::shared_ptr<Shader> _shader;
    KeywordSet _keywords;
    ByName<Vec4> _values;
    ByName<std::shared_ptr<Texture>> _textures;
    std::optional<BlendFactor> _sourceBlend;
    std::optional<BlendFactor> _destinationBlend;
};

}  // namespace engine
