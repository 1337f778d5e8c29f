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
class FoodLayer : public Component, public IPoolable {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;
    // A layer handed out again waits to be attached, as a new one does, even if it was last shown at rest.
    void OnSpawned() override;
    void OnDespawned() override {}

    void PlayAttachAnim(bool fromRight, Action onImpact);
    void SkipAttachAnim();
    // The layer's own clip calls this as it lands.
    void OnImpact() {
        if (_onImpact) _onImpact();
    }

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
    void StackLayers();

    Ref<SceneObject> _contentLayersParent;
    // Placed on top of the layers, for what covers them.
    Ref<SceneObject> _stackTop;
    Ref<Text> _levelNumber;
    std::vector<Ref<FoodLayer>> _contentLayers;
};

// A burger with a face: the layers between two halves of a bun, on a paper plate, with a flag stuck in the top.
class BurgerView : public AFoodView {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;
    void ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) override;
    // At rest the burger shows no face: the face is part of the celebration.
    void SkipAllAnimations() override;
    // The template's own clip shows the face once the top bun is on.
    void SetFaceVisible(bool visible);

private:
    Ref<Image> _bunTop;
    Ref<Image> _bunBottom;
    Ref<Image> _bunSprinkles;
    Ref<Image> _face;
    Ref<Image> _handLeft;
    Ref<Image> _handRight;
    Ref<Image> _flag;
    Ref<Image> _paperPlate;
    Ref<Image> _paperPlateDetail;
    Ref<SceneObject> _burgerTransform;
    Ref<SceneObject> _flagTransform;
};

}  // namespace game
