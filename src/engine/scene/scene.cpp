/*
 * Finds the content behind a scene's name and manages the loaded scenes, which the current World
 * owns in a list with the persistent scene at its front. LoadNow builds a scene at once and passes
 * it to Adopt, which lists and wakes it. Load and Unload only queue work with SceneLoads, which
 * comes back later through DocumentOf, Adopt and UnloadNow. Searches across scenes go through All,
 * so they visit the persistent scene first.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/assets.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_loads.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A name with a slash is taken as a path already. Otherwise each capital starts a new word:
// "MainMenu" becomes "scenes/main_menu", and "UIRoot" becomes "scenes/u_i_root".
std::string ContentPath(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return std::string(name);
    std::string path = "scenes/";
    // The letter is unsigned because isupper and tolower are undefined for negative values.
    for (const unsigned char letter : name) {
        if (std::isupper(letter) && path.back() != '/') path += '_';
        path += static_cast<char>(std::tolower(letter));
    }
    return path;
}

void ExpectScene(std::string_view name) {
    if (Scenes::Exists(name)) return;
    throw std::runtime_error("There is no scene '" + std::string(name) + "' (content/" + ContentPath(name) + ".yaml)");
}

int CountFrom(const SceneObject& object) {
    int count = 1;
    for (const auto& child : object.ChildList()) count += CountFrom(*child);
    return count;
}

// The key holds only the parent's name and the object's own, so a root A with child B and
// grandchild C counts as "A", "A/B" and "B/C". Objects at different depths can share a key.
void CensusFrom(const SceneObject& object, const std::string& key, std::map<std::string, int>& census) {
    ++census[key];
    for (const auto& child : object.ChildList()) CensusFrom(*child, object.Name() + "/" + child->Name(), census);
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots) roots.emplace_back(root.get());
    return roots;
}

Ref<SceneObject> Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& root : _roots) {
        // Without a slash, substr takes the whole path as the root's name.
        if (root->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a miss under one goes on to the next. For "A/B/C" each root A
        // is asked for "B/C".
        if (Ref<SceneObject> found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::DestroyObjects() {
    // Last first, so that what was set up first, such as the game's root, is there until the end. The second round
    // takes whatever the hooks of the first have made.
    for (int round = 0; round < 2; ++round) {
        // A copy of the list is walked, since destroying a root changes the list itself.
        const std::vector<Ref<SceneObject>> roots = Roots();
        for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
            // An earlier root's hooks may have destroyed this one or moved it to another scene; in
            // either case it is left alone.
            if (*root && &(*root)->GetScene() == this) (*root)->DestroyNow();
        }
    }
}

bool Scenes::Exists(std::string_view name) {
    return Assets::Exists(ContentPath(name));
}

Operation Scenes::Load(std::string name) {
    // The check comes before queuing, so a wrong name throws to the caller and not in a later
    // frame.
    ExpectScene(name);
    return SceneLoads::Load(std::move(name));
}

Operation Scenes::Unload(std::string name) {
    return SceneLoads::Unload(std::move(name));
}

Value Scenes::DocumentOf(std::string_view name) {
    ExpectScene(name);
    return *Assets::Document(ContentPath(name));
}

Ref<Scene> Scenes::Adopt(std::unique_ptr<Scene> owned, ObjectBuilder& builder) {
    // Fields are read while the scene is still unlisted, so if that throws, the World has not
    // changed.
    builder.ReadFields();
    const Ref<Scene> scene = owned.get();
    World& world = World::Current();
    world._scenes.push_back(std::move(owned));
    if (!world._activeScene) world._activeScene = scene;
    // Waking comes last, so that the hooks it runs can already find the scene among the loaded
    // ones.
    builder.BringToLife();
    return scene;
}

Ref<Scene> Scenes::LoadNow(std::string_view name) {
    // The scene keeps the name as given. One loaded by its content path is found and unloaded by
    // that path only.
    auto owned = std::make_unique<Scene>(std::string(name));
    ObjectBuilder builder(*owned);
    const Value document = DocumentOf(name);
    builder.BuildScene(document);
    return Adopt(std::move(owned), builder);
}

void Scenes::UnloadNow(std::string_view name) {
    const Ref<Scene> scene = Find(name);
    // An unknown name is ignored, and so is that of the persistent scene.
    if (scene && scene != &Persistent()) World::Current().Unload(*scene);
}

Ref<Scene> Scenes::Find(std::string_view name) {
    const auto& scenes = World::Current()._scenes;
    // If two loaded scenes share a name, the one listed first is found.
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found != scenes.end() ? found->get() : nullptr;
}

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> all;
    for (const auto& scene : World::Current()._scenes) all.emplace_back(scene.get());
    return all;
}

Scene& Scenes::Active() {
    const Ref<Scene>& active = World::Current()._activeScene;
    // The reference is empty when no scene has become active or the active one is gone.
    return active ? *active : Persistent();
}

void Scenes::SetActive(Scene& scene) {
    World::Current()._activeScene = scene;
}

Scene& Scenes::Persistent() {
    return *World::Current()._scenes.front();
}

Ref<SceneObject> Scenes::FindObject(std::string_view path) {
    for (const Ref<Scene>& scene : All()) {
        if (Ref<SceneObject> found = scene->Find(path)) return found;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> Scenes::Roots(Inactive inactive) {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Scene>& scene : All()) {
        for (const auto& root : scene->RootList()) {
            if (inactive == Inactive::Include || root->IsActiveSelf()) roots.emplace_back(root.get());
        }
    }
    return roots;
}

int Scenes::CountObjects() {
    int count = 0;
    for (const Ref<SceneObject>& root : Roots()) count += CountFrom(*root);
    return count;
}

std::map<std::string, int> Scenes::CensusObjects() {
    std::map<std::string, int> census;
    for (const Ref<SceneObject>& root : Roots()) CensusFrom(*root, root->Name(), census);
    return census;
}

}  // namespace engine
