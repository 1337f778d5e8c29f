#include "game/board/cells/slot_arrival.h"

#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/board/cells/slot_controller.h"
#include "game/world/pools/pools.h"
#include "game/world/skins/current_skin.h"

namespace game {

void SlotArrival::Play(const Ref<SceneObject>& animationTemplate, float delay) {
    // The cell goes straight to its place.
    CompleteTweens(GetTransform());
    if (const auto group = GetComponent<CanvasGroup>()) SetVisible(*group, false);
    SlotController::SignalOnContentChanged.Add(this, &SlotArrival::OnContentChanged);
    StartRoutine(Arrive(animationTemplate, delay));
}

Routine SlotArrival::Arrive(Ref<SceneObject> animationTemplate, float delay) {
    co_await Seconds(delay);
    if (const auto group = GetComponent<CanvasGroup>()) group->Interactable = group->BlocksRaycasts = true;

    // Beside the cell, not in it, or it would be as invisible as the cell is.
    _animation = Pools::SlotArrivalAnimPool().Spawn(animationTemplate, Object().Parent());
    _animation->GetTransform().SetLocalPosition(GetTransform().LocalPosition());
    _animation->GetTransform().SetLocalScale(Object().Child(0).GetTransform().LocalScale());
    Sound::Play(CurrentSounds().NewSlotArrivalAnim);

    co_await Seconds(_animation->GetComponent<Animator>()->CurrentStateLength());
    DestroyComponent();
}

void SlotArrival::OnContentChanged(SlotController& slot) {
    if (&slot.Object() != &Object()) return;
    StopAllRoutines();
    DestroyComponent();
}

// However the arrival ends, the cell is left visible.
void SlotArrival::OnDisable() {
    if (const auto group = GetComponent<CanvasGroup>()) SetVisible(*group, true);
    if (_animation && Pools::Instance()) Pools::SlotArrivalAnimPool().Despawn(*std::exchange(_animation, nullptr));
}

}  // namespace game
