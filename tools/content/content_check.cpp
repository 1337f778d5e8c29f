/*
 * Finds problems by loading: each document of the pack is loaded in a temporary engine, and the
 * ValueErrors thrown are collected. The content checks run only if nothing failed to load. Packs
 * underneath are there to be referred to, and their own documents are not gone through.
 */
#include "content/content_check.h"

#include "engine/core/codecs.h"
#include "engine/scene/assets.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/engine.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene.h"

namespace content {
namespace {

using namespace engine;

// `scene` takes the objects if the document is a scene.
void Load(std::string_view path, const Value& document, Scene& scene) {
    // An asset or template is looked up by path in the running engine and the answer dropped; only
    // the errors matter.
    switch (KindOf(document)) {
        case DocumentKind::Asset: Assets::FindAny(path); break;
        case DocumentKind::Template: Assets::FindTemplate(path); break;
        case DocumentKind::Scene: {
            ObjectBuilder builder(scene);
            builder.BuildScene(document);
            builder.ReadFields();
        }
    }
}

}  // namespace

std::vector<std::string> CheckContent(std::shared_ptr<const Pack> pack,
                                      std::vector<std::shared_ptr<const Pack>> under) {
    under.push_back(pack);
    const Engine run({.Packs = std::move(under), .Deterministic = true});
    ContentChecks checks;
    // Kept until the checks have run, and destroyed before the engine, which is declared earlier.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::string> problems;
    for (const std::string_view path : pack->DocumentPaths()) {
        const Value document = *pack->Document(path);
        Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(std::string(path), Scene::Kind::Dormant));
        try {
            detail::RunCheck(document.Where, [&] { Load(path, document, scene); });
        } catch (const ValueError& error) {
            problems.emplace_back(error.what());
        }
    }
    // What failed to load is left half filled, and its checks would only echo that.
    return problems.empty() ? checks.Run() : problems;
}

}  // namespace content
