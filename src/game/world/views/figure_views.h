#pragma once

#include "game/world/views/unit_view.h"

namespace game {

// An animal on its pillow. The animal is drawn in the template; only the pillow takes the level's paint.
class AnimalView : public AUnitView {
public:
    void Describe(Fields& f) override;
    void ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) override;

private:
    Ref<Image> _pillow;
};

// A gem: one hand-drawn picture.
class GemView : public AUnitView {
public:
    void Describe(Fields& f) override;
    void ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) override;

private:
    Ref<Image> _mainImage;
};

}  // namespace game
