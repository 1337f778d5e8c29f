#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/operation.h"
#include "engine/scene/scene_object.h"

namespace engine {

class ObjectBuilder;

// A named, ordered set of root objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    enum class Kind { Live, Dormant };

    explicit Scene(std::string name, Kind kind = Kind::Live) : _name(std::move(name)), _kind(kind) {}

    const std::string& Name() const { return _name; }
    // Nothing in a dormant scene ever wakes; templates live in one.
    bool IsDormant() const { return _kind == Kind::Dormant; }
    std::vector<Ref<SceneObject>> Roots() const;
    // The list itself, for hot loops that change nothing.
    std::span<const std::unique_ptr<SceneObject>> RootList() const { return _roots; }
    // An object by its path, which begins with the name of a root.
    Ref<SceneObject> Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class Scenes;
    friend class World;
    void DestroyObjects();

    std::string _name;
    Kind _kind;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

// The loaded scenes. Loading is always additive. The scene "LoaderScreen" is the content file scenes/loader_screen.
class Scenes {
public:
    static bool Exists(std::string_view name);
    // Both happen from the start of the next frame, in the order asked for, at the pace of SceneLoads::Priority. Load
    // throws at once if there is no such scene.
    static Operation Load(std::string name);
    static Operation Unload(std::string name);
    // Also takes a content path in place of a name.
    static Ref<Scene> LoadNow(std::string_view name);
    static void UnloadNow(std::string_view name);

    // Empty unless the scene is loaded.
    static Ref<Scene> Find(std::string_view name);
    // The persistent scene, then the others in the order loaded.
    static std::vector<Ref<Scene>> All();
    // Where new objects without a parent go.
    static Scene& Active();
    static void SetActive(Scene& scene);
    // Holds the objects that survive scene loads; never unloaded.
    static Scene& Persistent();

    // Searches of all loaded scenes. They visit every object: keep the result.
    static Ref<SceneObject> FindObject(std::string_view path);
    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : Roots(inactive)) {
            for (Ref<T>& component : root->GetComponentsInChildren<T>(inactive)) found.push_back(std::move(component));
        }
        return found;
    }
    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        for (const Ref<SceneObject>& root : Roots(inactive)) {
            if (Ref<T> found = root->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    static std::vector<Ref<SceneObject>> Roots(Inactive inactive = Inactive::Include);
    // Objects in all loaded scenes, active or not.
    static int CountObjects();
    // The same objects counted by "parent/name" (a root by its own name), to see which kind there are more of.
    static std::map<std::string, int> CensusObjects();

private:
    friend class SceneLoads;
    static Value DocumentOf(std::string_view name);
    // Reads the fields of what `builder` has made, and wakes it as a loaded scene.
    static Ref<Scene> Adopt(std::unique_ptr<Scene> scene, ObjectBuilder& builder);
};

}  // namespace engine
