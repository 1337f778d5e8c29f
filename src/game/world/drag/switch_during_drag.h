#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_events.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class SlotController;

// Swaps parts of the HUD for others while an item is dragged, and for a moment after.
class SwitchDuringDrag : public Component {
public:
    void Describe(Fields& f) override;

    // The two halves of the switch: which groups take touches, and which are seen.
    void SetInteractableState(bool dragging);
    void SetVisualState(bool dragging);
    // Goes back to the usual look without waiting.
    void HideImmediately() { Switch(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnDragStart(SlotController& origin, PointerEventData& data);
    void OnDragEnd(SlotController& origin, PointerEventData& data);
    void Switch(bool dragging);

    std::vector<Ref<CanvasGroup>> _showWhenNotDragging;
    std::vector<Ref<CanvasGroup>> _showWhenDragging;
    float _hideDelay = 0.5f;
    float _fadeSeconds = 0.35f;

    bool _isDraggingVisualStateActive = false;
    RoutineHandle _hideDelayRoutine;
};

}  // namespace game
