#pragma once

#include <vector>

#include "fx/core/time_counters.h"

namespace fx {

class TransformAnimatorUltimate;

// Something small that a transform animator does, to its own object or to other animators, at a moment of its timing.
class TransformAction : public Described {
public:
    enum class Events { Enable, StartDelayFirstTime, Start, End, OnPlay };
    BOOST_DESCRIBE_NESTED_ENUM(Events, Enable, StartDelayFirstTime, Start, End, OnPlay)
    enum class Targets { Position, Rotation, Scale };
    BOOST_DESCRIBE_NESTED_ENUM(Targets, Position, Rotation, Scale)
    enum class ActionTypes {
        Position,
        Rotation,
        Scale,
        Renderer,
        RendererWithChildrens,
        ResetTimer,
        ResetAllTimersChildren,
        Play,
        Stop,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ActionTypes, Position, Rotation, Scale, Renderer, RendererWithChildrens, ResetTimer,
                               ResetAllTimersChildren, Play, Stop)

    void Describe(Fields& f) override;

    void RegisterAnimator(TransformAnimatorUltimate& animator);
    void ProcessAction();
    void EnableRenderer(bool enable) const;
    void EnableAllRenderers(bool enable) const;
    // Whether the animator animates this action's Target; if not, the action never runs.
    bool IsSettingActivated() const;
    bool CanProcessCall(BasicT::ActionTypes eventType) const;

    Events Event = Events::Enable;
    Targets Target = Targets::Position;
    ActionTypes ActionType = ActionTypes::ResetTimer;
    Vec2 Position{0};
    float Rotation = 0;
    Vec2 Scale{0};
    std::vector<Ref<TransformAnimatorUltimate>> AnimatorToReset;
    std::vector<Ref<TransformAnimatorUltimate>> AnimatorsPlay;
    std::vector<Ref<TransformAnimatorUltimate>> AnimatorsStop;
    Ref<SceneObject> AnimatorsToReset;  // those on and below it
    bool Active = true;

private:
    void ProcessIfActivated();
    void OnTimingEvent(BasicT::ActionTypes eventType);

    Ref<TransformAnimatorUltimate> _animator;
};

}  // namespace fx
