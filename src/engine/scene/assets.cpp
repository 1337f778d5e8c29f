/*
 * Finds content documents by path and turns them into shared assets and dormant template scenes,
 * each made once and then served from a cache. Added documents come before those of the packs, and
 * later packs before earlier ones. FindAny and FindTemplate each accept only their own kind of
 * document and return null or an empty reference for the rest. Both enter a new object in the
 * cache before they read its fields.
 */
#include "engine/scene/assets.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/core/fields.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/engine.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/pack.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The transparent comparison lets a string_view be looked up without making a string of it.
template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

struct AssetCache : System {
    ByPath<Value> AddedDocuments;
    ByPath<std::shared_ptr<Described>> Loaded;
    // Each template has a scene to itself, so that its references cannot reach another template by accident.
    ByPath<std::unique_ptr<Scene>> Templates;
};

AssetCache& Cache() {
    return Engine::Use<AssetCache>();
}

template <class Lookup>
auto InNewestPack(Lookup lookup) {
    const auto& packs = Engine::Options().Packs;
    // The call to front() is only there for its type and is not run, so an empty list of packs is
    // fine. What the lookup returns must be false when empty, since the loop goes on until it is
    // true.
    decltype(lookup(*packs.front())) found{};
    for (auto pack = packs.rbegin(); pack != packs.rend() && !found; ++pack) found = lookup(**pack);
    return found;
}

}  // namespace

bool Assets::Exists(std::string_view path) {
    return Cache().AddedDocuments.contains(path) || InNewestPack([&](const Pack& pack) { return pack.Has(path); });
}

std::vector<std::string> Assets::List(std::string_view prefix) {
    // A set sorts the paths and keeps one of each, as several packs may hold the same path.
    std::set<std::string> paths;
    for (const auto& pack : Engine::Options().Packs) {
        for (const std::string_view path : pack->DocumentPaths()) {
            if (path.starts_with(prefix)) paths.emplace(path);
        }
    }
    for (const auto& [path, document] : Cache().AddedDocuments) {
        if (path.starts_with(prefix)) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

std::optional<Value> Assets::Document(std::string_view path) {
    const auto added = Cache().AddedDocuments.find(path);
    if (added != Cache().AddedDocuments.end()) return added->second;
    return InNewestPack([&](const Pack& pack) { return pack.Document(path); });
}

void Assets::AddDocument(std::string path, Value document) {
    Cache().AddedDocuments.insert_or_assign(std::move(path), std::move(document));
}

std::string_view Assets::Blob(std::string_view path) {
    const std::optional<std::string_view> blob = InNewestPack([&](const Pack& pack) { return pack.Blob(path); });
    if (!blob) throw std::runtime_error(fmt::format("The content has no data '{}'", path));
    return *blob;
}

std::shared_ptr<Described> Assets::FindAny(std::string_view path) {
    if (const auto known = Cache().Loaded.find(path); known != Cache().Loaded.end()) return known->second;
    const std::optional<Value> document = Document(path);
    // A miss is not remembered, so a document that is added later under this path is still found.
    if (!document || KindOf(*document) != DocumentKind::Asset) return nullptr;

    ContentReader reader(nullptr, IsAbstract(*document));
    const std::shared_ptr<Described> asset = reader.Create((*document)["type"]);
    // Known before it is read, so that assets and templates can refer to each other in a circle.
    Cache().Loaded.emplace(path, asset);
    ReadRecord(*asset, WithoutAbstractMark(*document), reader);
    return asset;
}

Ref<SceneObject> Assets::FindTemplate(std::string_view path) {
    if (const auto known = Cache().Templates.find(path); known != Cache().Templates.end()) {
        return known->second->RootList().front().get();
    }
    const std::optional<Value> document = Document(path);
    if (!document || KindOf(*document) != DocumentKind::Template) return nullptr;

    auto scene = std::make_unique<Scene>(std::string(path), Scene::Kind::Dormant);
    ObjectBuilder builder(*scene);
    // The root is named after the last part of the path: "ui/button" gives "button". Without a
    // slash, rfind returns npos, which plus one is 0, and the whole path is the name.
    const Ref<SceneObject> root = builder.BuildTemplate(*document, path.substr(path.rfind('/') + 1));
    // The objects exist by now but their fields are unread, so a field that leads back to this
    // path finds the template instead of building it again.
    Cache().Templates.emplace(path, std::move(scene));
    builder.ReadFields();
    return root;
}

Operation Assets::Preload(std::string path) {
    return Operation::Queue([path = std::move(path)] {
        // The path alone does not tell the kind, so the template is tried first; for an asset that
        // returns empty without loading anything.
        if (!FindTemplate(path)) FindAny(path);
    });
}

void Assets::ThrowMissing(std::string_view path, const std::type_info& type) {
    throw std::runtime_error(fmt::format("The content has no {} '{}'", ReadableName(type), path));
}

void Assets::ReleaseAll() {
    AssetCache& cache = Cache();
    // Templates go first, while the assets still have their own fields.
    cache.Templates.clear();
    // Assets may hold each other in a circle; giving each its default fields back breaks those.
    for (const auto& [path, asset] : cache.Loaded) {
        const Described& record = *asset;
        const std::unique_ptr<Described> blank = TypeRegistry::Find(typeid(record))();
        Fields::Of(*blank).CopyTo(Fields::Of(record), {});
    }
    cache.Loaded.clear();
}

}  // namespace engine
