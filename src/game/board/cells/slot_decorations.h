#pragma once

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

class SlotController;

// Tints a picture like the current mode's cells.
class SlotColorApplier : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    Ref<Image> _targetImage;
};

// Keeps its object active only while a cell holds an item.
class DisableWhenSlotEmpty : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    // These come even while the object is inactive, which OnShow and OnHide do not.
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

private:
    void Apply();

    Ref<SlotController> _slotController;
};

}  // namespace game
