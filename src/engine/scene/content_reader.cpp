/*
 * Tells content documents apart by kind and resolves the names inside them to types, assets,
 * templates and scene objects. FindTarget splits a path at its colon, lets FindObject look for the
 * object, then picks that object or a component of the wanted type. CheckLater leaves a check with
 * the current ContentChecks, where it waits for Run; with none, or in abstract content, the check
 * is dropped.
 */
#include "engine/scene/content_reader.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"

namespace engine {

// `type` is looked for first, so a document with both `type` and `roots` is an asset.
DocumentKind KindOf(const Value& document) {
    if (document.Find("type")) return DocumentKind::Asset;
    return document.Find("roots") ? DocumentKind::Scene : DocumentKind::Template;
}

bool IsAbstract(const Value& document) {
    return document["abstract"] == true;
}

Value WithoutAbstractMark(Value document) {
    document.Erase("abstract");
    return document;
}

ContentChecks::ContentChecks() {
    _current = this;
}

ContentChecks::~ContentChecks() {
    _current = nullptr;
}

std::vector<std::string> ContentChecks::Run() {
    std::vector<std::string> failures;
    // A check may load more content, and so add checks.
    while (!_pending.empty()) {
        // The batch is taken out first, as a check that adds to `_pending` would otherwise
        // invalidate this loop. Only a ValueError counts as a failed check; other exceptions leave
        // Run.
        for (const Pending& pending : std::exchange(_pending, {})) {
            try {
                detail::RunCheck(pending.Where, pending.Check);
            } catch (const ValueError& error) {
                failures.emplace_back(error.what());
            }
        }
    }
    return failures;
}

void ContentReader::CheckLater(SourceLocation where, std::function<void()> check) {
    if (IsChecking()) ContentChecks::_current->_pending.push_back({where, std::move(check)});
}

std::unique_ptr<Described> ContentReader::Create(const Value& typeName) {
    const TypeRegistry::Factory factory = TypeRegistry::Find(typeName.AsText());
    if (!factory) typeName.Fail(fmt::format("unknown type '{}'; does it have a REGISTER_TYPE?", typeName.AsText()));
    return factory();
}

std::shared_ptr<Described> ContentReader::LoadAsset(const Value& path) {
    std::shared_ptr<Described> asset = Assets::FindAny(path.AsText());
    if (!asset) path.Fail(fmt::format("there is no asset '{}'", path.AsText()));
    return asset;
}

Ref<SceneObject> ContentReader::FindObject(std::string_view path) const {
    if (path.starts_with('/')) return Assets::FindTemplate(path.substr(1));
    if (!_scope) return nullptr;
    // Such a path is relative to the scope alone and is not tried on the objects around it.
    if (path.empty() || path.starts_with('.')) return _scope->Find(path);
    // Like a name in a program: the nearest enclosing object that has it wins.
    for (Ref<SceneObject> scope = _scope; scope; scope = scope->Parent()) {
        if (Ref<SceneObject> found = scope->Find(path)) return found;
    }
    return _scope->GetScene().Find(path);
}

// For "Hud/Coins:Text", FindObject gets "Hud/Coins" and GetComponent gets "Text". Without a colon,
// the substr up to npos passes the whole text. In abstract content a miss answers null instead of
// failing, since such a document need not be complete.
Tracked* ContentReader::FindTarget(const Value& path, const TargetType& type) {
    const std::string_view text = path.AsText();
    const std::size_t colon = text.find(':');
    const Ref<SceneObject> object = FindObject(text.substr(0, colon));
    if (!object) {
        if (_isAbstract) return nullptr;
        path.Fail(fmt::format("there is no object '{}' (a template's path begins with a slash)", text));
    }
    if (colon == std::string_view::npos && type.Matches(*object)) return object.Get();

    Component* component =
        colon == std::string_view::npos ? object->FindOnSelf(type) : object->GetComponent(text.substr(colon + 1)).Get();
    if (component && type.Matches(*component)) return component;
    if (_isAbstract) return nullptr;
    path.Fail(fmt::format("'{}' has no {}", text, ReadableName(type.Info)));
}

}  // namespace engine
