#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Graphic;
class Sprite;

// Base of what the player operates. It can be locked, and shows that on its target graphic.
class Control : public Component {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override { RefreshLook(); }

    // The control's own switch. Only this changes its look: a window that is still opening does not turn grey.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Whether it would react now: enabled, interactable, and in no canvas group that is not.
    bool AcceptsInput() const;
    // Whether it accepts input, and a tap in the middle of its rectangle would come to it.
    bool IsReachable() const;

    // The one that content names, or else the graphic on the control's own object.
    Ref<Graphic> TargetGraphic() const;

protected:
    // An override must call these.
    void OnEnable() override { RefreshLook(); }
    void OnDisable() override { RefreshLook(); }

private:
    void RefreshLook();

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    // A locked control shows the sprite if it has one, and is tinted otherwise.
    std::shared_ptr<Sprite> _disabledSprite;
    Color _disabledTint{0.66f, 0.69f, 0.78f, 1};
};

}  // namespace engine
