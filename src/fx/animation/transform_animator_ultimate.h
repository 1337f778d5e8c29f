#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "fx/animation/reset_timers.h"
#include "fx/animation/transform_action.h"
#include "fx/animation/transform_settings.h"
#include "fx/core/fast_update.h"

namespace fx {

// Turns, scales and moves a transform, over and over or a number of times: spins, pulses, bobs and orbits.
class TransformAnimatorUltimate : public UpdateInEditorCore, public IResetTimers {
public:
    using TimingListener = Callback<void(BasicT::ActionTypes)>;

    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void Play();
    void Stop();
    // Begins as if it had just been enabled.
    void ResetTimers() override { OnEnable(); }
    void ResetScaleTime() { ScaleSettings.TimeSettings.Reset(false, false); }
    void SetToDefault();

    // Actions of one event run from the last in the list to the first.
    void RegisterActions();
    void ResetAllActions();
    void AddActionEnabled(const Action& handler) { _enabledHandlers.Add(handler); }
    void AddActionOnPlay(const Action& handler) { _playHandlers.Add(handler); }
    // Listens to the global timing and to that property's own.
    void AddActionAnimation(TransformAction::Targets target, const TimingListener& handler);

    static inline PerRun<std::optional<TimeControler>> TempTimeSettings;

    Ref<Transform> Target;  // empty: this object
    TimeControler GlobalTimeSettings;
    bool Position = false;
    fx::PositionSettings PositionSettings;
    bool Rotation = false;
    fx::RotationSettings RotationSettings;
    bool Scale = false;
    fx::ScaleSettings ScaleSettings;
    std::vector<std::unique_ptr<TransformAction>> Actions;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Transform& TargetTransform() const { return Target ? *Target : GetTransform(); }
    std::vector<TimeControler*> TimingsInUse();
    // Empty while the property's own timing is between cycles.
    std::optional<float> Progress(Settings& settings, float global);

    Signal<> _enabledHandlers;
    Signal<> _playHandlers;
    std::optional<Vec3> _lastPosition;
    // An action may restart or play the very animator that runs it.
    bool _isEnabling = false;
    bool _isStartingPlay = false;
};

}  // namespace fx
