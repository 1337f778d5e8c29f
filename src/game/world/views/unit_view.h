#pragma once

#include <memory>

#include "engine/scene/pool.h"
#include "framework/view/views/parent_view_behaviour.h"
#include "game/world/views/unit_material.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class AUnitSkinDefinition;

// A paper doll: images whose sprites and paints are filled in from a definition. Templates leave out the images that
// they have no use for, so an empty one is never an error.
class AColorableView : public ParentViewBehaviour, public IPoolable {
public:
    void OnSpawned() override {}
    void OnDespawned() override {}

protected:
    // Without a sprite the image's object is switched off, together with its children.
    static void Apply(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite);
    static void Apply(const Ref<Image>& image, const UnitMaterial& material);
    static void Apply(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite, const UnitMaterial& material);

    // Replaces a pooled sub-object, such as a wing, a tower or a weapon; an empty template only removes it.
    template <std::derived_from<Component> T>
    static void SetTemplateInstance(Ref<T>& instance, const Ref<T>& original, const Ref<SceneObject>& parent) {
        const Ref<SceneObject> object = Replace(instance, original, parent);
        instance = object ? object->GetComponent<T>() : nullptr;
    }

private:
    static Ref<SceneObject> Replace(const Ref<Component>& instance, const Ref<Component>& original,
                                    const Ref<SceneObject>& parent);
};

// A whole unit.
class AUnitView : public AColorableView {
public:
    // A definition of another mode's kind is ignored.
    virtual void ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) = 0;
    // Shows the unit at rest.
    virtual void SkipAllAnimations();
};

}  // namespace game
