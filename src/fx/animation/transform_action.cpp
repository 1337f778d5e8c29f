/*
 * Runs one small action when its animator reports the chosen event. RegisterAnimator must come
 * first: it stores the animator and hooks a handler to the enable signal, the play signal or the
 * timings. Timing events pass through CanProcessCall, and all three routes then meet in
 * ProcessIfActivated, which checks the Target property before ProcessAction does the work.
 */
#include "fx/animation/transform_action.h"

#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "fx/animation/transform_animator_ultimate.h"

namespace fx {
namespace {

void CallEach(const std::vector<Ref<TransformAnimatorUltimate>>& animators,
              void (TransformAnimatorUltimate::*method)()) {
    for (const Ref<TransformAnimatorUltimate>& animator : animators) {
        // Entries may be empty references, which are skipped so that the rest of the list still
        // gets its call.
        if (animator) (*animator.*method)();
    }
}

// A canvas only gathers pictures, and a hit area has none.
template <class T>
void EnablePictures(const std::vector<Ref<T>>& components, bool enable) {
    for (const Ref<T>& component : components) {
        if (!component.template As<Canvas>() && !component.template As<HitArea>()) component->SetEnabled(enable);
    }
}

}  // namespace

void TransformAction::Describe(Fields& f) {
    f("Event", Event)("Target", Target)("ActionType", ActionType);
    f("Position", Position)("Rotation", Rotation)("Scale", Scale)("Active", Active);
    f("AnimatorToReset", AnimatorToReset)("AnimatorsPlay", AnimatorsPlay)("AnimatorsStop", AnimatorsStop);
    f("AnimatorsToReset", AnimatorsToReset);
}

void TransformAction::RegisterAnimator(TransformAnimatorUltimate& animator) {
    _animator = animator;
    if (Event == Events::Enable) {
        // The handler is bound to this object's address, so the action must stay alive and in
        // place until the animator's handlers are cleared.
        animator.AddActionEnabled({this, &TransformAction::ProcessIfActivated});
    } else if (Event == Events::OnPlay) {
        animator.AddActionOnPlay({this, &TransformAction::ProcessIfActivated});
    } else {
        // The timings report several kinds of event to one handler, so the sorting by Event
        // happens later, in OnTimingEvent.
        animator.AddActionAnimation(Target, {this, &TransformAction::OnTimingEvent});
    }
}

bool TransformAction::IsSettingActivated() const {
    // Asked anew at each event, so switching a property of the animator on or off takes effect
    // without registering again.
    switch (Target) {
        case Targets::Position: return _animator->Position;
        case Targets::Rotation: return _animator->Rotation;
        case Targets::Scale: return _animator->Scale;
    }
    return false;
}

bool TransformAction::CanProcessCall(BasicT::ActionTypes eventType) const {
    switch (eventType) {
        case BasicT::ActionTypes::FirstTimeDelayStart: return Event == Events::StartDelayFirstTime;
        case BasicT::ActionTypes::ProgressStart: return Event == Events::Start;
        case BasicT::ActionTypes::ProgressCompleted: return Event == Events::End;
        // No value of Events stands for this one, so it never triggers an action.
        case BasicT::ActionTypes::ProcessEnd: break;
    }
    return false;
}

void TransformAction::OnTimingEvent(BasicT::ActionTypes eventType) {
    if (CanProcessCall(eventType)) ProcessIfActivated();
}

void TransformAction::ProcessIfActivated() {
    if (IsSettingActivated()) ProcessAction();
}

void TransformAction::ProcessAction() {
    // This is the transform of the animator's own object, even when the animator's Target field
    // makes it move another one.
    Transform& transform = _animator->GetTransform();
    switch (ActionType) {
        case ActionTypes::Position: transform.SetLocalPosition({Position, 0}); break;
        // Rotation is set in world space, unlike the position and scale around it, which are local
        // to the parent.
        case ActionTypes::Rotation: transform.SetRotation(FromEuler({0, 0, Rotation})); break;
        case ActionTypes::Scale: transform.SetLocalScale({Scale, 0}); break;
        case ActionTypes::Renderer: EnableRenderer(Active); break;
        case ActionTypes::RendererWithChildrens: EnableAllRenderers(Active); break;
        // The list may name the animator that is running this action; its OnEnable and Play guard
        // against being entered again.
        case ActionTypes::ResetTimer: CallEach(AnimatorToReset, &TransformAnimatorUltimate::ResetTimers); break;
        case ActionTypes::ResetAllTimersChildren:
            if (!AnimatorsToReset) break;
            CallEach(AnimatorsToReset->GetComponentsInChildren<TransformAnimatorUltimate>(),
                     &TransformAnimatorUltimate::ResetTimers);
            break;
        case ActionTypes::Play: CallEach(AnimatorsPlay, &TransformAnimatorUltimate::Play); break;
        case ActionTypes::Stop: CallEach(AnimatorsStop, &TransformAnimatorUltimate::Stop); break;
    }
    Log::Info("ProcessAction: {0}", EnumName(ActionType));
}

void TransformAction::EnableRenderer(bool enable) const {
    EnablePictures(_animator->GetComponents<Graphic>(), enable);
    EnablePictures(_animator->GetComponents<SpriteRenderer>(), enable);
}

void TransformAction::EnableAllRenderers(bool enable) const {
    EnablePictures(_animator->GetComponentsInChildren<Graphic>(), enable);
    // Takes in components of type Renderer, where EnableRenderer asks for SpriteRenderer only.
    EnablePictures(_animator->GetComponentsInChildren<Renderer>(), enable);
}

}  // namespace fx
