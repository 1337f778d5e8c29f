/*
 * Fills a paper doll's images with sprites and paint, and swaps its pooled parts.
 * SetTemplateInstance goes through Replace, which despawns the old part before it spawns the new
 * one.
 */
#include "game/world/views/unit_view.h"

#include "engine/anim/animator.h"
#include "game/world/pools/pools.h"
#include "game/world/views/colorized_effect.h"

namespace game {

void AColorableView::Apply(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->Object().SetActive(sprite != nullptr);
}

void AColorableView::Apply(const Ref<Image>& image, const UnitMaterial& material) {
    if (image) Colorize(*image, material);
}

void AColorableView::Apply(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite,
                           const UnitMaterial& material) {
    Apply(image, sprite);
    Apply(image, material);
}

void AUnitView::SkipAllAnimations() {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

Ref<SceneObject> AColorableView::Replace(const Ref<Component>& instance, const Ref<Component>& original,
                                         const Ref<SceneObject>& parent) {
    if (instance) Pools::DespawnBuildPart(instance->Object());
    // The null makes SetTemplateInstance clear its reference, so the view doesn't hold on to a
    // part it has just given back.
    if (!original) return nullptr;

    const Ref<SceneObject> object = Pools::SpawnBuildPart(original->Object(), parent);
    Transform& transform = object->GetTransform();
    // A pooled part can still have the transform of its last use, so it is put back at the
    // parent's origin, unscaled and unrotated.
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(1);
    transform.SetLocalRotation(Quat());
    return object;
}

}  // namespace game
