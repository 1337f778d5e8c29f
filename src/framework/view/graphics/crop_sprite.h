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

    // Call it after changing a setting.
    void UpdateCropping();

    Ref<engine::SpriteRenderer> SpriteRenderer;
    std::shared_ptr<engine::Sprite> Sprite;
    SpriteAlignment Alignment = SpriteAlignment::TopLeft;
    bool Inverted = false;
    // The share of the height that is kept.
    float VerticalCrop = 1;

private:
    void Awake() override { UpdateCropping(); }
};

}  // namespace framework
