#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace engine {

class ShaderProgram;

// The numbers are those that a material property holds when a shader takes its blending from properties.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
BOOST_DESCRIBE_ENUM(BlendFactor, Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha,
                    OneMinusDstAlpha, SrcAlphaSaturate, OneMinusSrcAlpha)

// What the new colour and the colour already there are multiplied by before they are added.
struct Blend {
    BlendFactor Source = BlendFactor::One;
    BlendFactor Destination = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const Blend&) const = default;
};

// The macros that a shader is compiled with.
struct KeywordSet {
    bool Has(std::string_view keyword) const;
    void Set(std::string_view keyword, bool enabled);

    std::vector<std::string> Enabled;
};

// The source of a fragment shader (see docs/rendering.md), compiled when needed for each set of keywords and each pass.
class Shader : public Described {
public:
    Shader();
    // Throws if a `#pragma default` or `#pragma blend` line is malformed.
    Shader(std::string name, std::string source);
    ~Shader() override;
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    // Texture times vertex colour.
    static Shader& Default();
    // A global keyword is enabled for every material.
    static void SetGlobalKeyword(std::string_view keyword, bool enabled);
    static bool IsGlobalKeywordEnabled(std::string_view keyword);

    const std::string& Name() const { return _name; }
    std::optional<Vec4> DefaultValue(std::string_view property) const;
    // Each is the name of a factor or of the property that holds one.
    const std::string& SourceBlend() const { return _sourceBlend; }
    const std::string& DestinationBlend() const { return _destinationBlend; }

    // A variant that does not compile is logged once as an error, and draws like the default shader.
    ShaderProgram& Program(const KeywordSet& keywords, int pass);

private:
    void ReadPragma(const std::string& line);
    std::unique_ptr<ShaderProgram> Compile(std::string_view defines) const;

    std::string _name;
    std::string _source;
    std::map<std::string, Vec4, std::less<>> _defaults;
    std::string _sourceBlend;
    std::string _destinationBlend;
    std::map<std::string, std::unique_ptr<ShaderProgram>, std::less<>> _variants;  // by their #define lines
};

}  // namespace engine
