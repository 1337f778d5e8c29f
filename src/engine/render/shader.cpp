#include "engine/render/shader.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/shader_program.h"

namespace engine {
namespace {

constexpr std::string_view DefaultSource = "void main() { fragColor = MainTexture(vUv0) * vTint; }\n";

PerRun<KeywordSet> globalKeywords;

}  // namespace

REGISTER_TYPE(Shader);

bool KeywordSet::Has(std::string_view keyword) const {
    return std::ranges::find(Enabled, keyword) != Enabled.end();
}

void KeywordSet::Set(std::string_view keyword, bool enabled) {
    // Past this line an enabled keyword is known to be absent, so the list holds no duplicates.
    if (enabled == Has(keyword)) return;
    if (enabled) {
        // In order, so that the same keywords always come to the same variant.
        Enabled.emplace(std::ranges::find_if(Enabled, [&](const std::string& other) { return other > keyword; }),
                        keyword);
    } else {
        std::erase(Enabled, keyword);
    }
}

Shader::Shader() = default;
Shader::~Shader() = default;

Shader::Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {
    Shader::OnFieldsChanged();
}

void Shader::Describe(Fields& f) {
    f("Name", _name)("Source", _source);
}

void Shader::OnFieldsChanged() {
    std::istringstream lines(_source);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#pragma ")) ReadPragma(line);
    }
}

Shader& Shader::Default() {
    static Shader shader("default", std::string(DefaultSource));
    return shader;
}

void Shader::SetGlobalKeyword(std::string_view keyword, bool enabled) {
    globalKeywords->Set(keyword, enabled);
}

bool Shader::IsGlobalKeywordEnabled(std::string_view keyword) {
    return globalKeywords->Has(keyword);
}

void Shader::ReadPragma(const std::string& line) {
    // A trailing comment is cut off, or its words could be read as values. Without one, find gives
    // npos and the whole line stays.
    std::istringstream words(line.substr(0, line.find("//")));
    std::string kind;
    words >> kind >> kind;
    if (kind == "blend" && !(words >> _sourceBlend >> _destinationBlend)) {
        throw std::invalid_argument("'" + line + "' must name a source and a destination factor");
    }
    if (kind == "default") {
        std::string property;
        Vec4 value(0);
        if (!(words >> property >> value.x)) {
            throw std::invalid_argument("'" + line + "' must name a property and give it one to four numbers");
        }
        words >> value.y >> value.z >> value.w;
        _defaults[property] = value;
    }
}

std::optional<Vec4> Shader::DefaultValue(std::string_view property) const {
    const auto found = _defaults.find(property);
    if (found == _defaults.end()) return std::nullopt;
    return found->second;
}

ShaderProgram& Shader::Program(const KeywordSet& keywords, int pass) {
    static std::string defines;  // kept for its memory
    defines.assign("#define PASS ").append(std::to_string(pass)).append("\n");
    // Both pointers must have the same type to share this list, hence the as_const.
    for (const KeywordSet* set : {&keywords, &std::as_const(*globalKeywords)}) {
        for (const std::string& keyword : set->Enabled) {
            // One that the source never mentions would only compile the same program again.
            if (_source.find(keyword) != std::string::npos) defines.append("#define ").append(keyword).append("\n");
        }
    }
    // The reference is to the map's own entry, null for a new text. A variant that failed leaves
    // its substitute here, so later calls neither compile nor log again while that stays loaded.
    std::unique_ptr<ShaderProgram>& variant = _variants[defines];
    if (!variant || !variant->IsLoaded()) variant = Compile(defines);
    return *variant;
}

std::unique_ptr<ShaderProgram> Shader::Compile(std::string_view defines) const {
    try {
        return std::make_unique<ShaderProgram>(defines, _source);
    } catch (const std::runtime_error& error) {
        Log::Error("Shader {} does not compile with\n{}{}", _name, defines, error.what());
        // This is outside the try block, so an error in the default source itself goes on to the
        // caller.
        return std::make_unique<ShaderProgram>("", DefaultSource);
    }
}

}  // namespace engine
