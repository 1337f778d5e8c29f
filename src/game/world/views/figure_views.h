#pragma once

#include <vector>

#include "game/world/views/unit_view.h"

namespace engine {
class Text;
}

namespace game {

// A player of the sports mode: one rig for every level, whose kit, head, hands and gloves come from the level's skin.
// Shorts, legs and boots belong to the rig. The jersey's number is the level's.
class PuppetView : public AUnitView {
public:
    void Describe(Fields& f) override;
    void ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) override;

private:
    Ref<Image> _head;
    std::vector<Ref<Image>> _hands;
    Ref<Image> _body;
    Ref<Image> _bodyDetail;
    Ref<Text> _levelNumber;
    std::vector<Ref<Image>> _sleeves;
    std::vector<Ref<Image>> _sleeveDetails;
    std::vector<Ref<Image>> _gloves;
};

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
