/*
 * Reports what the cameras that draw to the screen would draw, batch by batch, in terms of asset
 * names. Lookup tables from texture and material addresses to asset paths, and from pages to their
 * sprites, are built on the first call and kept. `ListBatches` then collects each such camera's
 * draw list, names the texture and material of its batches, and matches triangles to sprites by
 * texture coordinates. Counts by texture and page sizes are gathered alongside and join the answer
 * at the end.
 */
#include "drive/batches.h"

#include <fmt/core.h>

#include <map>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/stored_texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"

namespace drive {
namespace {

using namespace engine;

// Assets by what they are, for naming what a draw list holds. Looking them up loads their descriptions, not their
// pixels.
template <class T>
std::map<const void*, std::string> NamesOf(std::string_view type) {
    // Keyed by the address of a `T`, so a lookup has to pass a pointer to the same type for the
    // addresses to match.
    std::map<const void*, std::string> names;
    for (const std::string& path : Assets::List("")) {
        const std::optional<Value> document = Assets::Document(path);
        if (!document || !document->IsMap() || (*document)["type"] != Value(std::string(type))) continue;
        if (const std::shared_ptr<T> asset = Assets::Find<T>(path)) names[asset.get()] = path;
    }
    return names;
}

// Order matters: a texture that is a known asset gets its path, and only the rest are described by
// kind and size. A stored texture that is not in `pages` comes out as "page 512x512", say.
std::string NameOf(Texture* texture, const std::map<const void*, std::string>& pages) {
    if (texture == nullptr || texture == &Texture::White()) return "white";
    if (const auto page = pages.find(texture); page != pages.end()) return page->second;
    const std::string size = fmt::format("{}x{}", texture->Width(), texture->Height());
    if (dynamic_cast<RenderTexture*>(texture) != nullptr) return "picture " + size;
    if (dynamic_cast<StoredTexture*>(texture) != nullptr) return "page " + size;
    return "glyphs " + size;
}

struct SpriteArea {
    std::string Name;
    Rect Uv;
};

// Where each sprite lies on its page, by the page's name.
std::map<std::string, std::vector<SpriteArea>> SpritesByPage() {
    std::map<std::string, std::vector<SpriteArea>> pages;
    for (const std::string& path : Assets::List("")) {
        const std::optional<Value> document = Assets::Document(path);
        if (!document || !document->IsMap() || (*document)["type"] != "Sprite") continue;
        // Read as x, y, width and height, so the list has to hold at least four numbers.
        const Value::List& uv = (*document)["Uv"].AsList();
        // The "Texture" text has to be spelled like the asset's path, because `ListBatches` looks
        // sprites up by the name that `NameOf` gives.
        pages[(*document)["Texture"].AsText()].push_back(
            {path, Rect(static_cast<float>(uv[0].AsNumber()), static_cast<float>(uv[1].AsNumber()),
                        static_cast<float>(uv[2].AsNumber()), static_cast<float>(uv[3].AsNumber()))});
    }
    return pages;
}

// The sprites that the batch's triangles show, by the middle of each triangle on the page.
Value::List SpritesIn(const DrawList& list, const DrawList::Batch& batch, const std::vector<SpriteArea>& sprites) {
    std::map<std::string, int> found;
    const std::span<const std::uint32_t> indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Corners can lie on an edge that two sprites share, but the middle falls inside one.
        // Corners at (0, 0), (0.5, 0) and (0.5, 0.5) give about (0.33, 0.17).
        const Vec2 middle = (list.Vertices()[indices[i]].Uv[0] + list.Vertices()[indices[i + 1]].Uv[0] +
                             list.Vertices()[indices[i + 2]].Uv[0]) /
                            3.0f;
        for (const SpriteArea& sprite : sprites) {
            if (middle.x >= sprite.Uv.X && middle.x <= sprite.Uv.X + sprite.Uv.Width && middle.y >= sprite.Uv.Y &&
                middle.y <= sprite.Uv.Y + sprite.Uv.Height) {
                ++found[sprite.Name];
                // A triangle counts for the first sprite that contains it, even if areas overlap.
                break;
            }
        }
    }
    Value::List names;
    // The map has already dropped repeats and put the names in order.
    for (const auto& [name, triangles] : found) names.push_back(name);
    return names;
}

}  // namespace

engine::Value ListBatches() {
    static const std::map<const void*, std::string> pages = NamesOf<Texture>("StoredTexture");
    static const std::map<const void*, std::string> materials = NamesOf<Material>("Material");
    static const std::map<std::string, std::vector<SpriteArea>> sprites = SpritesByPage();
    // Numbers unnamed materials from 0 in the order they turn up. It is shared by the cameras, so
    // one material keeps its number throughout an answer, but not from one call to the next.
    std::map<const void*, int> unnamed;
    Value::List batches;
    std::map<std::string, int> byTexture;
    for (const Ref<Camera>& camera : Camera::All()) {
        // Cameras that draw into a texture are not part of the screen.
        if (camera->TargetTexture) continue;
        const DrawList* list = camera->Collect(true);
        if (list == nullptr) continue;
        // One list of areas for each batch, at the same index as the batch.
        std::vector<Value::List> areas(list->Batches().size());
        for (const DrawList::Drawn& drawn : list->DrawnMeshes()) {
            const PixelRect& box = drawn.Covers;
            // The boxes count Y from the bottom and the answer from the top: in a viewport 1000
            // high, a box at Y 100 that is 50 high starts at 850.
            areas[drawn.Batch].push_back(
                fmt::format("{},{} {}x{}", box.X, list->Viewport().Height - box.Y - box.Height, box.Width, box.Height));
        }
        // Taken by reference, because a batch's index is worked out below from its address. Its
        // areas can be moved out, as each batch is visited once.
        for (const DrawList::Batch& batch : list->Batches()) {
            const std::string texture = NameOf(batch.With.Texture, pages);
            const auto material = materials.find(batch.With.Material);
            ++byTexture[texture];
            Value::Map entry{
                {"camera", camera->Object().Path()},
                {"texture", texture},
                {"material",
                 batch.With.Material == nullptr ? "default"
                 : material != materials.end()
                     ? material->second
                     : fmt::format("unnamed {}", unnamed.emplace(batch.With.Material, unnamed.size()).first->second)},
                {"triangles", static_cast<double>(batch.IndexCount / 3)},
                {"areas", std::move(areas[&batch - list->Batches().data()])}};
            if (const auto onPage = sprites.find(texture); onPage != sprites.end())
                entry.push_back({"sprites", SpritesIn(*list, batch, onPage->second)});
            batches.push_back(std::move(entry));
        }
    }
    Value::Map counts;
    for (const auto& [texture, count] : byTexture) counts.push_back({texture, count});
    Value::Map sizes;
    for (const auto& [texture, name] : pages) {
        // The cast back is valid because `NamesOf<Texture>` stored these addresses from `Texture`
        // pointers.
        const auto* page = static_cast<const Texture*>(texture);
        if (byTexture.contains(name)) sizes.push_back({name, fmt::format("{}x{}", page->Width(), page->Height())});
    }
    // Taken before `batches` is moved into the answer.
    const double calls = static_cast<double>(batches.size());
    return Value::Map{
        {"calls", calls}, {"pages", std::move(counts)}, {"sizes", std::move(sizes)}, {"batches", std::move(batches)}};
}

}  // namespace drive
