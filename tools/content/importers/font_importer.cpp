#include <fmt/core.h>

#include "content/content_build.h"
#include "content/documents.h"

namespace content {
namespace {

// A .font file names an installed typeface, which is copied into the pack: `File`, and the `Package` that provides it.
class FontImporter : public Importer {
public:
    bool Claims(const SourceFile& file) const override { return file.Path.ends_with(".font"); }

    void Import(std::span<const SourceFile> files, ContentBuild& build) const override {
        build.ForEach(files, [&](const SourceFile& file) { ImportFont(file, build); });
    }

private:
    static void ImportFont(const SourceFile& file, ContentBuild& build) {
        const Value source = ParseYaml(file.Read(), file.Path);
        const Value& path = source["File"];
        const Value& package = source["Package"];
        if (!path.IsText() || !package.IsText()) source.Fail("a font needs a File and a Package");
        if (!std::filesystem::exists(path.AsText())) {
            path.Fail(fmt::format("there is no {}: install {}", path.AsText(), package.AsText()));
        }
        build.AddBlob(file.Path, ReadFile(path.AsText()));
        build.AddDocument(file.Path, Value::Map{{"type", "Font"}, {"Blob", file.Path}});
    }
};
REGISTER_IMPORTER(FontImporter);

}  // namespace
}  // namespace content
