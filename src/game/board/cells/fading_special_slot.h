#pragma once

#include "framework/view/views/parent_view_behaviour.h"
#include "game/board/cells/special_slot.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class TemplateSwitcher;

// A special slot that wears a look of the mode's skin, and fades as it joins and leaves the current board.
class AFadingSpecialSlot : public ParentViewBehaviour, public ISpecialSlot {
public:
    void Describe(Fields& f) override;

    Transform& SlotTransform() const override { return GetTransform(); }
    void SetVisible(bool visible) override;
    Tween FadeVisible(bool visible) override;

protected:
    virtual float FadeSeconds() const = 0;

    // Answers the template's instance; empty without a template.
    Ref<SceneObject> ShowLook(const Ref<SceneObject>& lookTemplate);
    void SetActive(bool registered);

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<TemplateSwitcher> _visualSwitcher;
};

}  // namespace game
