#pragma once

#include <memory>

#include "framework/prelude.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace framework {

// Row by row from the top. Custom keeps the sprite's own pivot.
BOOST_DEFINE_ENUM_CLASS(SpriteAlignment, TopLeft, TopCenter, TopRight, LeftCenter, Center, RightCenter, BottomLeft,
                        BottomCenter, BottomRight, Custom)

// Has a sprite renderer show only the lower part of a sprite, or, when inverted, the upper part.
class CropSprite : public Component {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    void SetAlignement(SpriteAlignment alignment);
    void SetInverted(bool inverted);
    // Call it after changing VerticalCrop or the renderer.
    void UpdateCropping();

    Ref<engine::SpriteRenderer> SpriteRenderer;
    // The share of the height that is kept.
    float VerticalCrop = 1;

private:
    void Awake() override { UpdateCropping(); }
    void UpdatePivot(engine::Sprite& cropped) const;

    std::shared_ptr<engine::Sprite> _sprite;
    SpriteAlignment _alignement = SpriteAlignment::TopLeft;
    bool _inverted = false;
};

}  // namespace framework
