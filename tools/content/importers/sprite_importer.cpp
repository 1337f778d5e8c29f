#include <fmt/format.h>

#include <future>
#include <map>
#include <optional>
#include <vector>

#include "content/content_build.h"
#include "content/importers/atlas_layout.h"
#include "content/importers/svg_picture.h"

namespace content {
namespace {

// Above this many pixels a picture would crowd an atlas, and keep it large while it is not even shown.
constexpr int LargestSharedArea = 600'000;

struct RasterizedPicture : SvgPicture {
    std::string Png;
};

using Pictures = std::vector<const RasterizedPicture*>;

bool NeedsOwnTexture(const SvgPicture& picture) {
    const glm::ivec2 size = picture.PixelSize();
    return picture.Repeats.has_value() || size.x * size.y > LargestSharedArea ||
           std::max(size.x, size.y) + 2 * AtlasPage::Padding > AtlasPage::MaxSize;
}

// Art that covers the whole canvas is drawn at the screen's scale (a splash): on screens up to this many pixels wide
// for each of its pixels to a unit, half of them still give one to each pixel of the screen, and its page is kept at
// half size there. The smaller level that it is then drawn from is the one that drawing it whole would take.
int HalvedUpTo(const SvgPicture& picture) {
    constexpr engine::Vec2 Canvas{1080, 1920};
    if (picture.Repeats.has_value() || picture.Size.x < Canvas.x || picture.Size.y < Canvas.y) return 0;
    return static_cast<int>(Canvas.x / 2 * picture.Scale);
}

// Art that is on the screen at the same time shares pages; art that is not can then be left out of memory.
std::string AtlasOf(const SvgPicture& picture) {
    const std::filesystem::path folder = std::filesystem::path(picture.File.Path).parent_path();
    const std::vector<std::filesystem::path> names(folder.begin(), folder.end());
    static const std::map<std::string, std::size_t> levelsThatCount{
        {"modes", 3}, {"towns", 2}, {"windows", 2}, {"scenes", 1}, {"tutorial", 1}};
    const auto levels = names.empty() ? levelsThatCount.end() : levelsThatCount.find(names.front());
    if (picture.IsCommon || levels == levelsThatCount.end()) return "common";

    std::filesystem::path atlas;
    for (std::size_t i = 0; i < std::min(levels->second, names.size()); ++i) atlas /= names[i];
    return atlas;
}

std::string PagePixels(const AtlasPage& page, const Pictures& pictures, const ContentBuild& build) {
    std::string key = fmt::format("page 1 {} {}\n", page.Size.x, page.Size.y);
    for (const auto& [index, area] : page.Places)
        key += fmt::format("{} {}\n{}", area.X, area.Y, pictures[index]->Text);
    return build.Cached(key, [&] {
        engine::Bitmap pixels(page.Size.x, page.Size.y);
        for (const auto& [index, area] : page.Places) {
            const std::optional<engine::Bitmap> picture = engine::Bitmap::Decode(pictures[index]->Png);
            if (!picture || picture->Width() != area.Width || picture->Height() != area.Height) {
                throw engine::ValueError(pictures[index]->File.Where(), "rsvg-convert gave no picture of its size");
            }
            Paste(*picture, area, pixels);
        }
        return pixels.Pack();
    });
}

Value SpriteDocument(const SvgPicture& picture, const std::string& texture, const engine::Rect& uv) {
    const auto& [left, top, right, bottom] = picture.Border;
    return Value::Map{{"type", "Sprite"},
                      {"Texture", texture},
                      {"Uv", Value::List{uv.X, uv.Y, uv.Width, uv.Height}},
                      {"Size", Value::List{picture.Size.x, picture.Size.y}},
                      {"Pivot", Value::List{picture.Pivot.x, picture.Pivot.y}},
                      {"Border", Value::Map{{"Left", left}, {"Top", top}, {"Right", right}, {"Bottom", bottom}}}};
}

void AddPage(const std::string& name, const AtlasPage& page, const Pictures& pictures, int halvedUpTo,
             ContentBuild& build) {
    const std::string path = build.Options().Prefix + "textures/" + name;
    build.AddBlob(path, PagePixels(page, pictures, build));
    build.AddDocument(path, Value::Map{{"type", "StoredTexture"},
                                       {"Blob", path},
                                       {"Width", page.Size.x},
                                       {"Height", page.Size.y},
                                       {"IsFine", pictures.front()->IsFine()},
                                       {"HalvedUpTo", halvedUpTo},
                                       {"Wrap", pictures.front()->Repeats.value_or(false) ? "Repeat" : "Clamp"}});
    const engine::Vec2 size = page.Size;
    for (const auto& [index, area] : page.Places) {
        const engine::Rect uv{area.X / size.x, area.Y / size.y, area.Width / size.x, area.Height / size.y};
        build.AddDocument(pictures[index]->File.Path, SpriteDocument(*pictures[index], path, uv));
    }
}

// Makes a sprite of every SVG file, and the textures that they lie on.
class SpriteImporter : public Importer {
public:
    bool Claims(const SourceFile& file) const override { return file.Path.ends_with(".svg"); }

    void Import(std::span<const SourceFile> files, ContentBuild& build) const override {
        std::vector<std::optional<RasterizedPicture>> pictures(files.size());
        build.ForEach(files, [&](const SourceFile& file) {
            const SvgPicture picture = SvgPicture::Read(file);
            pictures[&file - files.data()] = RasterizedPicture{picture, picture.Rasterize(build)};
        });

        std::vector<std::future<void>> work;
        const auto addPage = [&](const std::string& name, const AtlasPage& page, const Pictures& onIt,
                                 int halvedUpTo = 0) {
            work.push_back(std::async(std::launch::async, AddPage, name, page, onIt, halvedUpTo, std::ref(build)));
        };
        std::map<std::string, Pictures> atlases;
        for (const std::optional<RasterizedPicture>& picture : pictures) {
            if (!picture) continue;
            const glm::ivec2 size = picture->PixelSize();
            if (NeedsOwnTexture(*picture)) {
                addPage(picture->File.Path, {size, {{0, {0, 0, size.x, size.y}}}}, {&*picture}, HalvedUpTo(*picture));
            } else {
                atlases[AtlasOf(*picture) + (picture->IsFine() ? "-fine" : "")].push_back(&*picture);
            }
        }
        for (const auto& [name, members] : atlases) {
            std::vector<glm::ivec2> sizes;
            std::vector<int> ranks;
            for (const SvgPicture* picture : members) {
                sizes.push_back(picture->PixelSize());
                ranks.push_back(picture->Rank);
            }
            int number = 0;
            for (const AtlasPage& page : LayOutAtlas(sizes, ranks))
                addPage(fmt::format("{}-{}", name, ++number), page, members);
        }
        for (std::future<void>& page : work) page.get();
    }
};

REGISTER_IMPORTER(SpriteImporter);

}  // namespace
}  // namespace content
