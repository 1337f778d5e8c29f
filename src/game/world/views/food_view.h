#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "game/world/views/unit_view.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

// One slice of a dish, which flies onto the stack from either side when the dish is new.
class FoodLayer : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void PlayAttachAnim(bool fromRight, Action onImpact);
    void SkipAttachAnim();
    // The layer's own clip calls this as it lands.
    void OnImpact() { _onImpact(); }

    bool IsHeavyImpact = false;
    // A longer pause before the next layer.
    float AdditionalAttachDelay = 0;

private:
    void SetHideOnSkipObjectsActive(bool active);

    Ref<Animator> _animator;
    SoundClipPtr _attachSound;
    std::vector<Ref<SceneObject>> _hideOnSkip;
    Action _onImpact;
};

// A dish: the layers of its definition, stacked.
class AFoodView : public AUnitView {
public:
    void Describe(Fields& f) override;
    void ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) override;
    void SkipAllAnimations() override;

    // From the bottom up.
    const std::vector<Ref<FoodLayer>>& ContentLayers() const { return _contentLayers; }

private:
    Ref<SceneObject> _contentLayersParent;
    Ref<Text> _levelNumber;
    std::vector<Ref<FoodLayer>> _contentLayers;
};

}  // namespace game
