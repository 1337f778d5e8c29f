/*
 * Animates rotation, scale and position of one transform, each from the global timing or from its
 * own. Awake picks the target and registers the actions, OnEnable starts the timings and shows the
 * first pose, and OnUpdate steps the timings and applies each property that is switched on. Play
 * and Stop act on just the timings in use. Actions run from inside these calls and may call back
 * into the animator, which is why OnEnable and Play each hold a flag while they work.
 */
#include "fx/animation/transform_animator_ultimate.h"

#include <ranges>

#include "engine/core/methods.h"
#include "fx/core/registration.h"

namespace fx {
namespace {

// Keeps a flag raised for as long as it lives.
class Raised {
public:
    explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
    Raised(const Raised&) = delete;
    // Lowering the flag here covers each way out of the scope, early returns and exceptions
    // included.
    ~Raised() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace

REGISTER_FX_TYPE(TransformAnimatorUltimate);

void TransformAnimatorUltimate::Describe(Fields& f) {
    f("Target", Target)("GlobalTimeSettings", GlobalTimeSettings)("Position", Position);
    f("PositionSettings", PositionSettings)("Rotation", Rotation)("RotationSettings", RotationSettings);
    f("Scale", Scale)("ScaleSettings", ScaleSettings)("Actions", Actions);
}

void TransformAnimatorUltimate::DescribeMethods(Methods& m) {
    m("Play", this, &TransformAnimatorUltimate::Play)("Stop", this, &TransformAnimatorUltimate::Stop);
    m("ResetTimers", this, &TransformAnimatorUltimate::ResetTimers);
}

void TransformAnimatorUltimate::Awake() {
    if (!Target) Target = GetTransform();
    RegisterActions();
}

void TransformAnimatorUltimate::OnEnable() {
    // An action run by the dispatch below can call ResetTimers, which is OnEnable again; without
    // this check the two would call each other without end.
    if (_isEnabling) return;
    const Raised enabling(_isEnabling);

    UpdateInEditorCore::OnEnable();
    RotationSettings.Init(*this);
    ScaleSettings.Init(*this);
    PositionSettings.Init(*this);
    GlobalTimeSettings.ProcessPlay();
    PositionSettings.TimeSettings.ProcessPlay();
    ScaleSettings.TimeSettings.ProcessPlay();
    RotationSettings.TimeSettings.ProcessPlay();
    // Comes after the timings have started, so that an action which stops this animator is not
    // undone by a later ProcessPlay.
    _enabledHandlers.Dispatch();

    if (GlobalTimeSettings.PlayMode == PlayMode::OnPlay) {
        // In this mode the timings wait for Play, and the target keeps its pose because OnUpdate
        // is not called here.
        Stop();
    } else {
        OnUpdate();
    }
}

std::optional<float> TransformAnimatorUltimate::Progress(Settings& settings, float global) {
    if (!settings.AdvancedTiming) return global;
    // The own timing is stepped before the question whether it is in a cycle, otherwise it could
    // not get out of a pause. An empty answer leaves the property as it was last set.
    const float own = settings.TimeSettings.Update(GetDeltaTime());
    return settings.TimeSettings.IsLoopingProgressing() ? std::optional(own) : std::nullopt;
}

void TransformAnimatorUltimate::OnUpdate() {
    const float global = GlobalTimeSettings.Update(GetDeltaTime());
    Transform& target = TargetTransform();
    if (Rotation) {
        if (const auto t = Progress(RotationSettings, global)) RotationSettings.Apply(target, *t);
    }
    if (Scale) {
        if (const auto t = Progress(ScaleSettings, global)) ScaleSettings.Apply(target, *t);
    }
    // Position goes last because its RotationByDirection may set the rotation and the sign of
    // scale y, which the two steps above would otherwise overwrite in the same update.
    if (Position) {
        const auto t = Progress(PositionSettings, global);
        // Taken before the first move, so that the first heading is measured from where the target
        // stood.
        if (!_lastPosition) _lastPosition = target.LocalPosition();
        if (t) PositionSettings.Apply(target, *t, *_lastPosition);
    }
}

std::vector<TimeControler*> TransformAnimatorUltimate::TimingsInUse() {
    std::vector<TimeControler*> timings;
    const auto add = [&](Settings& settings) {
        // The global timing can be listed more than once: Rotation and Scale without
        // AdvancedTiming give two entries for it.
        timings.push_back(settings.AdvancedTiming ? &settings.TimeSettings : &GlobalTimeSettings);
    };
    if (Rotation) add(RotationSettings);
    if (Position) add(PositionSettings);
    if (Scale) add(ScaleSettings);
    return timings;
}

void TransformAnimatorUltimate::Play() {
    if (_isStartingPlay) return;
    const Raised starting(_isStartingPlay);

    const std::vector<TimeControler*> timings = TimingsInUse();
    for (TimeControler* timing : timings) timing->ProcessPlay();
    // With no property switched on there is nothing to play, and the OnPlay actions stay silent.
    if (!timings.empty()) _playHandlers.Dispatch();
}

void TransformAnimatorUltimate::Stop() {
    for (TimeControler* timing : TimingsInUse()) timing->Stop();
}

void TransformAnimatorUltimate::SetToDefault() {
    Transform& target = TargetTransform();
    target.SetLocalPosition(Vec3(0));
    target.SetLocalEulerAngles(Vec3(0));
    target.SetLocalScale(1);
    PositionSettings.StartPosition = Vec2(0);
    OnEnable();
}

void TransformAnimatorUltimate::RegisterActions() {
    // Clearing first keeps a second registration from running each action twice. It also drops
    // handlers that others have added.
    ResetAllActions();
    for (const auto& action : Actions | std::views::reverse) action->RegisterAnimator(*this);
}

void TransformAnimatorUltimate::ResetAllActions() {
    _enabledHandlers.Clear();
    _playHandlers.Clear();
    for (TimeControler* timing : {&GlobalTimeSettings, &PositionSettings.TimeSettings, &RotationSettings.TimeSettings,
                                  &ScaleSettings.TimeSettings}) {
        timing->Action().Clear();
    }
}

void TransformAnimatorUltimate::AddActionAnimation(TransformAction::Targets target, const TimingListener& handler) {
    GlobalTimeSettings.Action().Add(handler);
    switch (target) {
        // The property's own timing gets the handler even while AdvancedTiming is off, so
        // switching that on later needs no new registration.
        case TransformAction::Targets::Position: PositionSettings.TimeSettings.Action().Add(handler); break;
        case TransformAction::Targets::Rotation: RotationSettings.TimeSettings.Action().Add(handler); break;
        case TransformAction::Targets::Scale: ScaleSettings.TimeSettings.Action().Add(handler); break;
    }
}

}  // namespace fx
