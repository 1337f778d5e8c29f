/*
 * Holds what a material has been given by name and settles at read time what a shader gets: a
 * value set here wins, then the shader's default, then a fixed fallback. Tiling and offset are not
 * stored apart but share one entry of `_values`, so loading, reading and hashing treat them like
 * other properties. GetVector is the common path for floats, colours and tiling, and Fingerprint
 * reduces the resolved state to one number.
 */
#include "engine/render/material.h"

#include <utility>

#include "engine/core/fields.h"
#include "engine/render/frame_damage.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view TilingSuffix = "_ST";

// Properties are set every frame; only a new name may cost an allocation.
template <class Map>
auto& Slot(Map& map, std::string_view name) {
    // The map's transparent comparison lets `find` take the view as it is; a std::string is built
    // just on a miss.
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

// In content a property is a number, a list of four or a colour.
template <class Map>
struct PropertiesCodec {
    static void Read(Map& field, const Value& value, Reader& reader) {
        // Starting empty means that reading again drops properties that are gone from the content.
        field.clear();
        for (const auto& [name, item] : value.AsMap()) {
            if (item.IsText()) {
                Color color;
                Codec<Color>::Read(color, item, reader);
                field[name] = Codec<Color>::ToChannels(color);
            } else if (item.IsNumber()) {
                // A number sits in x, where GetFloat looks for it: 0.5 is stored as (0.5, 0, 0,
                // 0).
                field[name] = {item.AsNumber(), 0, 0, 0};
            } else {
                Codec<Vec4>::Read(field[name], item, reader);
            }
        }
    }
};

}  // namespace

REGISTER_TYPE(Material);

Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}

void Material::Describe(Fields& f) {
    f("Shader", _shader)("Keywords", _keywords.Enabled).With<PropertiesCodec>("Properties", _values);
    f("Textures", _textures)("SourceBlend", _sourceBlend)("DestinationBlend", _destinationBlend);
}

const std::shared_ptr<Material>& Material::Default() {
    // One object for all callers, so a value set on it shows everywhere it is used; Clone it
    // before changing it.
    static const auto material = std::make_shared<Material>();
    return material;
}

void Material::SetVector(std::string_view name, const Vec4& value) {
    Slot(_values, name) = value;
}

Vec4 Material::GetVector(std::string_view name) const {
    if (const auto found = _values.find(name); found != _values.end()) return found->second;
    // An unset tiling must read as scale 1 and offset 0; plain zero would shrink the texture
    // coordinates to a single point.
    return GetShader().DefaultValue(name).value_or(name.ends_with(TilingSuffix) ? Vec4(1, 1, 0, 0) : Vec4(0));
}

Color Material::GetColor(std::string_view name) const {
    return Codec<Color>::FromChannels(GetVector(name));
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(_textures, name) = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found != _textures.end() ? found->second : nullptr;
}

void Material::SetTextureScale(std::string_view name, const Vec2& scale) {
    const std::string property = std::string(name).append(TilingSuffix);
    // The old zw goes back in with the new scale, so the offset survives. With nothing set and no
    // shader default, scale (2, 3) gives (2, 3, 0, 0).
    const Vec4 old = GetVector(property);
    SetVector(property, {scale, old.z, old.w});
}

void Material::SetTextureOffset(std::string_view name, const Vec2& offset) {
    const std::string property = std::string(name).append(TilingSuffix);
    SetVector(property, {Vec2(GetVector(property)), offset});
}

std::uint64_t Material::Fingerprint() const {
    engine::Fingerprint print;
    print.Add(&GetShader());
    for (const std::string& keyword : _keywords.Enabled) print.AddBytesOf(std::span<const char>(keyword));
    // The maps are sorted by name, so the order in which values were set does not change the
    // result.
    for (const auto& [name, value] : _values) {
        print.AddBytesOf(std::span<const char>(name)).AddBytesOf(std::span<const float>(&value.x, 4));
    }
    for (const auto& [name, texture] : _textures) {
        // The address alone would miss new contents in the same texture; the version tells them
        // apart.
        print.AddBytesOf(std::span<const char>(name)).Add(texture.get()).Add(texture ? texture->Version() : 0);
    }
    const Blend blend = GetBlend();
    // The resolved blend is hashed, shader defaults included. Source 1 and destination 2 pack to 1
    // * 256 + 2 = 258.
    return print.Add(static_cast<std::uint64_t>(blend.Source) << 8 | static_cast<std::uint64_t>(blend.Destination))
        .Value();
}

Blend Material::GetBlend() const {
    const Blend usual;
    return {_sourceBlend.value_or(FactorNamed(GetShader().SourceBlend(), usual.Source)),
            _destinationBlend.value_or(FactorNamed(GetShader().DestinationBlend(), usual.Destination))};
}

void Material::SetBlend(Blend blend) {
    _sourceBlend = blend.Source;
    _destinationBlend = blend.Destination;
}

// A shader may name a factor outright or name a property that holds the factor's number, so that a
// material can choose it: a property value of 5 gives the enumerator numbered 5.
BlendFactor Material::FactorNamed(const std::string& name, BlendFactor fallback) const {
    if (name.empty()) return fallback;
    if (const std::optional<BlendFactor> factor = ParseEnum<BlendFactor>(name)) return *factor;
    // Without this test an unknown name would read as 0 through GetFloat and pass for a real
    // factor instead of the fallback.
    const bool hasValue = _values.contains(name) || GetShader().DefaultValue(name);
    return hasValue ? static_cast<BlendFactor>(RoundToInt(GetFloat(name))) : fallback;
}

}  // namespace engine
