/*
 * Builds a dish out of pooled layers and lets them either fly in or stand at rest. AFoodView swaps
 * its layers for those of the skin and stacks them; BurgerView runs that first, then dresses bun,
 * sprinkles, flag and plate around them. PlayAttachAnim starts one layer's flight and keeps a
 * callback, which the layer's clip sets off through OnImpact. SkipAllAnimations takes the other
 * path: it stops each layer's animator, hides what belongs to the flight, and hides the burger's
 * face and hands.
 */
#include "game/world/views/food_view.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/figure_skin_definitions.h"

namespace game {

REGISTER_TYPE(FoodLayer);
REGISTER_TYPE(BurgerView);

void FoodLayer::Describe(Fields& f) {
    f("Animator", _animator)("IsHeavyImpact", IsHeavyImpact)("AttachSound", _attachSound);
    f("AdditionalAttachDelay", AdditionalAttachDelay)("HideOnSkip", _hideOnSkip);
}

void FoodLayer::DescribeMethods(Methods& m) {
    m("OnImpact", this, &FoodLayer::OnImpact);
}

void FoodLayer::OnSpawned() {
    // SkipAttachAnim leaves the animator disabled, and a layer can go back to the pool like that.
    if (_animator) _animator->SetEnabled(true);
}

void FoodLayer::PlayAttachAnim(bool fromRight, Action onImpact) {
    // Undoes what SkipAttachAnim did, so that a layer shown at rest can fly again.
    SetHideOnSkipObjectsActive(true);
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->SetTrigger(fromRight ? "AttachRight" : "AttachLeft");
    }
    Sound::Play(_attachSound);
    // One callback is kept at a time; a new flight replaces that of the last.
    _onImpact = std::move(onImpact);
}

void FoodLayer::SkipAttachAnim() {
    if (_animator) _animator->SetEnabled(false);
    SetHideOnSkipObjectsActive(false);
}

void FoodLayer::SetHideOnSkipObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : _hideOnSkip) {
        if (object) object->SetActive(active);
    }
}

void AFoodView::Describe(Fields& f) {
    AUnitView::Describe(f);
    f.Required("ContentLayersParent", _contentLayersParent)("LevelNumber", _levelNumber)("StackTop", _stackTop);
}

void AFoodView::ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>&) {
    const auto* food = dynamic_cast<const AFoodSkinDefinition*>(&skin);
    if (!food) return;

    // The exchange empties the list before any layer is despawned, so the new ones are added to a
    // clean start.
    for (const Ref<FoodLayer>& layer : std::exchange(_contentLayers, {})) Pools::DespawnBuildPart(layer->Object());
    for (const Ref<SceneObject>& layer : food->Layers) {
        // Empty entries are skipped, so the view may hold fewer layers than the skin lists. Each
        // template must carry a FoodLayer, since StackLayers uses the component unchecked.
        if (!layer) continue;
        _contentLayers.push_back(Pools::SpawnBuildPart(*layer, _contentLayersParent)->GetComponent<FoodLayer>());
    }
    if (_levelNumber) _levelNumber->SetText(std::to_string(food->Number));
    StackLayers();
}

void AFoodView::StackLayers() {
    // Each layer stands on the one below, by the height of its rectangle; the lid, beside the layers' parent, goes on
    // the last.
    float height = 0;
    for (const Ref<FoodLayer>& layer : _contentLayers) {
        Transform& transform = layer->GetTransform();
        // A layer is placed by its middle, hence the half height. Layers of 20 and 10 stand at 10
        // and 25, and the top goes to 30.
        transform.SetLocalPosition(Vec3(0, height + transform.Size().y / 2, 0));
        height += transform.Size().y;
    }
    if (_stackTop) {
        // Adding the two positions holds as long as the layers' parent is neither scaled nor
        // turned.
        _stackTop->GetTransform().SetLocalPosition(_contentLayersParent->GetTransform().LocalPosition() +
                                                   Vec3(0, height, 0));
    }
}

void AFoodView::SkipAllAnimations() {
    AUnitView::SkipAllAnimations();
    for (const Ref<FoodLayer>& layer : _contentLayers) layer->SkipAttachAnim();
}

void BurgerView::Describe(Fields& f) {
    AFoodView::Describe(f);
    f("BunTop", _bunTop)("BunBottom", _bunBottom)("BunSprinkles", _bunSprinkles)("Face", _face);
    f("HandLeft", _handLeft)("HandRight", _handRight)("Flag", _flag)("PaperPlate", _paperPlate);
    f("PaperPlateDetail", _paperPlateDetail)("BurgerTransform", _burgerTransform)("FlagTransform", _flagTransform);
}

void BurgerView::DescribeMethods(Methods& m) {
    m("SetFaceVisible", this, &BurgerView::SetFaceVisible);
}

void BurgerView::ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) {
    // Checked before the base runs, which would take any food skin and swap the layers for those
    // of another dish.
    const auto* burger = dynamic_cast<const BurgerSkinDefinition*>(&skin);
    if (!burger) return;
    AFoodView::ApplySkin(skin, numberSprite);

    // A burger without a bun is refused by the content check; one that slips through is still drawn, bunless,
    // rather than leaving the window or the pictures half made.
    if (!burger->Bun) {
        Log::Error("burger lvl {} (named '{}') has no bun defined!", burger->Number, burger->DisplayName.Key);
    }
    if (_burgerTransform) _burgerTransform->GetTransform().SetLocalScale(burger->Scale);
    // Cancels the burger's scale for the flag: a scale of 2 gives the flag 0.5, and the two
    // multiply to 1. Zero has no inverse, so the flag then keeps the scale it had.
    if (_flagTransform && burger->Scale != 0) _flagTransform->GetTransform().SetLocalScale(1 / burger->Scale);

    if (burger->Bun) {
        Apply(_bunTop, burger->Bun->TopBun, burger->BunMaterial);
        Apply(_bunBottom, burger->Bun->BottomBun, burger->BunMaterial);
    }
    if (_bunSprinkles) {
        // Switched both ways, as the burger shown before may have differed in this.
        _bunSprinkles->SetEnabled(burger->BunSprinkles != nullptr);
        _bunSprinkles->SetSprite(burger->BunSprinkles);
        // Sprinkles match the bun unless the skin gives them a paint of their own.
        Apply(_bunSprinkles, burger->OverrideSprinklesColor ? burger->SprinklesColor : burger->BunMaterial);
    }
    Apply(_flag, burger->FlagColor);
    Apply(_paperPlate, burger->FlagColor);
    Apply(_paperPlateDetail, burger->PaperPlateDetail, burger->PaperPlateDetailColor);
    // Outlines take a bare colour, without a paint's shading, and each of the three may be
    // missing.
    for (const Ref<Image>& outline : {_face, _handLeft, _handRight}) {
        if (outline) outline->SetColor(burger->OutlinesColor);
    }
}

void BurgerView::SkipAllAnimations() {
    AFoodView::SkipAllAnimations();
    for (const Ref<Image>& part : {_face, _handLeft, _handRight}) {
        if (part) part->Object().SetActive(false);
    }
}

void BurgerView::SetFaceVisible(bool visible) {
    if (_face) _face->Object().SetActive(visible);
}

}  // namespace game
