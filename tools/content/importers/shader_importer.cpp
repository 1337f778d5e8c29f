#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "content/content_build.h"
#include "engine/render/shader.h"

namespace content {
namespace {

constexpr std::string_view IncludeOpening = "#include \"";
constexpr int DeepestInclude = 8;

const SourceFile& FindIncluded(const std::string& line, SourceLocation where, std::span<const SourceFile> shaders) {
    const std::string name = line.substr(IncludeOpening.size(), line.rfind('"') - IncludeOpening.size());
    const std::string path = (std::filesystem::path(*where.File).parent_path() / name).lexically_normal();
    const auto found = std::ranges::find(shaders, path, &SourceFile::Path);
    if (found == shaders.end()) throw engine::ValueError(where, fmt::format("there is no '{}' to include", path));
    return *found;
}

// The file's text with the files that it includes in place.
std::string Expanded(const SourceFile& file, std::span<const SourceFile> shaders, int depth = 0) {
    std::istringstream lines(file.Read());
    std::string source;
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        const SourceLocation where = file.Where(number);
        if (line.starts_with(IncludeOpening)) {
            if (depth == DeepestInclude) throw engine::ValueError(where, "the includes go round in a circle");
            source += Expanded(FindIncluded(line, where, shaders), shaders, depth + 1);
            source += fmt::format("#line {}\n", number + 1);
            continue;
        }
        try {
            // Read here, line by line, so that a malformed pragma is reported where it stands.
            const engine::Shader pragma(file.Path, line);
        } catch (const std::invalid_argument& error) {
            throw engine::ValueError(where, error.what());
        }
        source += line + '\n';
    }
    return source;
}

// Makes a shader of every GLSL file. They are compiled only when they are drawn: the build has no GL.
class ShaderImporter : public Importer {
public:
    bool Claims(const SourceFile& file) const override { return file.Path.ends_with(".glsl"); }

    void Import(std::span<const SourceFile> files, ContentBuild& build) const override {
        build.ForEach(files, [&](const SourceFile& file) {
            build.AddDocument(file.Path,
                              Value::Map{{"type", "Shader"}, {"Name", file.Path}, {"Source", Expanded(file, files)}});
        });
    }
};

REGISTER_IMPORTER(ShaderImporter);

}  // namespace
}  // namespace content
