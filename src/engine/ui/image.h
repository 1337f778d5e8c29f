#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

class Sprite;

// Sliced keeps the sprite's borders at their size, and is the same as Simple for a sprite without any. Native draws the
// sprite at its own size with its pivot on the object's origin, whatever the rectangle.
BOOST_DEFINE_ENUM_CLASS(ImageType, Simple, Sliced, Tiled, Filled, Native)
// The last two sweep round the centre, from the top.
BOOST_DEFINE_ENUM_CLASS(FillMethod, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise)

// Shows a sprite, or a plain rectangle when it has none. An object without a size takes the sprite's when it wakes.
class Image : public Graphic, public ILayoutElement {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Shown in place of the sprite while it is set. It belongs to the control that shows its state with it.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    ImageType GetType() const { return _type; }
    void SetType(ImageType type);
    // How much of a filled image shows, from 0 to 1. A sprite with borders is shortened instead of cut, so a bar keeps
    // its round end.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);

    // Gives the object the sprite's size.
    void SetNativeSize();
    // The area that the whole sprite covers, in the object's own space.
    Rect DrawingRect() const;

    LayoutRequest Measure(Axis axis) override;
    // A background yields to the group or text that it lies behind.
    int LayoutPriority() const override { return -1; }

protected:
    void Awake() override;
    void PopulateMesh(Mesh& mesh) override;
    Texture* MainTexture() const override;

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    ImageType _type = ImageType::Sliced;
    FillMethod _fillMethod = FillMethod::LeftToRight;
    float _fillAmount = 1;
    // Of the borders when sliced, of the tiles when tiled.
    float _detailScale = 1;
    bool _preserveAspect = false;
    // Off for a sliced frame whose middle is transparent, which then costs nothing to draw.
    bool _fillCenter = true;
};

}  // namespace engine
