/*
 * Cross-fades two sets of canvas groups as drags start and end. Touch handling and looks are set
 * separately: touches switch at once, while the alpha follows over the fade time. A drag start
 * switches immediately, whereas a drag end waits for the hide delay, and a new drag in that time
 * cancels the wait.
 */
#include "game/world/drag/switch_during_drag.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/board/cells/slot_drag_events.h"

namespace game {

REGISTER_TYPE(SwitchDuringDrag);

namespace {

// An ordinary touch is not of the automatic type, so the cast gives null and the switch goes
// ahead.
bool SuppressesSwitching(const PointerEventData& data) {
    const auto* automatic = dynamic_cast<const AutoHandPointerEventData*>(&data);
    return automatic && automatic->SuppressButtonSwitching;
}

void SetTouchable(const std::vector<Ref<CanvasGroup>>& groups, bool touchable) {
    for (const Ref<CanvasGroup>& group : groups) {
        if (group) group->Interactable = group->BlocksRaycasts = touchable;
    }
}

void Fade(const std::vector<Ref<CanvasGroup>>& groups, bool visible, float seconds) {
    for (const Ref<CanvasGroup>& group : groups) {
        if (!group) continue;
        // A fade still running the other way would fight the new one over the same alpha.
        KillTweens(*group);
        TweenFade(*group, visible ? 1 : 0, seconds);
    }
}

}  // namespace

void SwitchDuringDrag::Describe(Fields& f) {
    f("ShowWhenNotDragging", _showWhenNotDragging)("ShowWhenDragging", _showWhenDragging);
    f("HideDelay", _hideDelay)("FadeSeconds", _fadeSeconds);
}

void SwitchDuringDrag::SetInteractableState(bool dragging) {
    SetTouchable(_showWhenNotDragging, !dragging);
    SetTouchable(_showWhenDragging, dragging);
}

void SwitchDuringDrag::SetVisualState(bool dragging) {
    Fade(_showWhenNotDragging, !dragging, _fadeSeconds);
    Fade(_showWhenDragging, dragging, _fadeSeconds);
    _isDraggingVisualStateActive = dragging;
}

// Sets the visual state directly and not through Switch, which would skip the fades because the
// flag already says that no drag is on.
void SwitchDuringDrag::OnEnable() {
    SlotDragEvents::OnDragStart.Add(this, &SwitchDuringDrag::OnDragStart);
    SlotDragEvents::OnDragEnd.Add(this, &SwitchDuringDrag::OnDragEnd);
    SetInteractableState(false);
    SetVisualState(false);
}

void SwitchDuringDrag::OnDisable() {
    SlotDragEvents::RemoveListeners(this);
}

void SwitchDuringDrag::OnDragStart(SlotController&, PointerEventData& data) {
    if (SuppressesSwitching(data)) return;
    _hideDelayRoutine.Stop();
    Switch(true);
}

void SwitchDuringDrag::OnDragEnd(SlotController&, PointerEventData& data) {
    if (SuppressesSwitching(data)) return;
    // Drops any earlier wait, so that at most one is pending. With the default settings the groups
    // switch 0.5 seconds after the release, and the fade is over at 0.85.
    _hideDelayRoutine.Stop();
    if (_hideDelay <= 0) return HideImmediately();
    _hideDelayRoutine = CallAfter(_hideDelay, {this, &SwitchDuringDrag::HideImmediately});
}

void SwitchDuringDrag::Switch(bool dragging) {
    SetInteractableState(dragging);
    // A drag that starts during the hide delay finds the dragging look still in place, so no fade
    // is restarted.
    if (_isDraggingVisualStateActive != dragging) SetVisualState(dragging);
}

}  // namespace game
