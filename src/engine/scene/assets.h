#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/value.h"
#include "engine/scene/operation.h"

namespace engine {

class SceneObject;

// Content by path: "ui/button" for content/ui/button.yaml, "ui/art/coin.svg" for any other file.
// Each asset and template is loaded on first use, once, and kept for the run. Main thread only.
// Prefer a field that names the asset to a path in the code: the content build checks fields.
class Assets {
public:
    static bool Exists(std::string_view path);
    // The paths that begin with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix);

    // Null if there is no such asset, or if it is not a T.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view path) {
        return std::dynamic_pointer_cast<T>(FindAny(path));
    }
    // Throws in those cases.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<T> asset = Find<T>(path);
        if (!asset) ThrowMissing(path, typeid(T));
        return asset;
    }
    static std::shared_ptr<Described> FindAny(std::string_view path);

    // The root of a template, to be instantiated; empty if there is none.
    static Ref<SceneObject> FindTemplate(std::string_view path);
    // Loads an asset or template on a later frame, so that finding it afterwards costs nothing.
    static Operation Preload(std::string path);

    // One section of content/settings.yaml, which lists an asset for each under `assets`.
    template <class T>
    static std::shared_ptr<T> Settings(std::string_view section) {
        return Load<T>("settings/" + std::string(section));
    }

    // The bytes that the content build stored under this path; they last for the run. Throws if there are none.
    static std::string_view Blob(std::string_view path);
    static std::optional<Value> Document(std::string_view path);
    // Adds a document, or hides the pack's, until the end of the run. It must not have been loaded yet.
    static void AddDocument(std::string path, Value document);

private:
    friend class Engine;
    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);
    static void ReleaseAll();
};

}  // namespace engine
