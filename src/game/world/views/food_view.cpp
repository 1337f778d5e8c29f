#include "game/world/views/food_view.h"

#include "engine/anim/animator.h"
#include "engine/core/methods.h"
#include "engine/ui/text/text.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/figure_skin_definitions.h"

namespace game {

REGISTER_TYPE(FoodLayer);

void FoodLayer::Describe(Fields& f) {
    f("Animator", _animator)("IsHeavyImpact", IsHeavyImpact)("AttachSound", _attachSound);
    f("AdditionalAttachDelay", AdditionalAttachDelay)("HideOnSkip", _hideOnSkip);
}

void FoodLayer::DescribeMethods(Methods& m) {
    m("OnImpact", this, &FoodLayer::OnImpact);
}

void FoodLayer::PlayAttachAnim(bool fromRight, Action onImpact) {
    SetHideOnSkipObjectsActive(true);
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->SetTrigger(fromRight ? "AttachRight" : "AttachLeft");
    }
    Sound::Play(_attachSound);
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
    f.Required("ContentLayersParent", _contentLayersParent)("LevelNumber", _levelNumber);
}

void AFoodView::ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>&) {
    const auto* food = dynamic_cast<const AFoodSkinDefinition*>(&skin);
    if (!food) return;

    for (const Ref<FoodLayer>& layer : std::exchange(_contentLayers, {})) Pools::DespawnBuildPart(layer->Object());
    for (const Ref<SceneObject>& layer : food->Layers) {
        if (!layer) continue;
        _contentLayers.push_back(Pools::SpawnBuildPart(*layer, _contentLayersParent)->GetComponent<FoodLayer>());
    }
    if (_levelNumber) _levelNumber->SetText(std::to_string(food->Number));
}

void AFoodView::SkipAllAnimations() {
    AUnitView::SkipAllAnimations();
    for (const Ref<FoodLayer>& layer : _contentLayers) layer->SkipAttachAnim();
}

}  // namespace game
