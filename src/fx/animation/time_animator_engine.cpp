/*
 * Drives a derived effect from one TimeControler: enabling starts the timing and shows progress 0
 * at once, updates step it and pass the result to UpdateProgress, and disabling calls that with
 * turnOff set.
 */
#include "fx/animation/time_animator_engine.h"

#include "engine/core/methods.h"

namespace fx {

void TimeAnimatorEngine::Describe(Fields& f) {
    f("GlobalTimeSettings", GlobalTimeSettings)("Optimalization", Optimalization);
}

void TimeAnimatorEngine::DescribeMethods(Methods& m) {
    m("ResetTimers", this, &TimeAnimatorEngine::ResetTimers)("ResetAllTimers", this,
                                                             &TimeAnimatorEngine::ResetAllTimers);
}

void TimeAnimatorEngine::ResetTimers() {
    if (!IsActiveAndEnabled()) return;
    // Running OnEnable again restarts play and repeats whatever a derived class prepares there;
    // inactive effects are left out, since this would start them.
    OnEnable();
    ResetAnimation();
}

void TimeAnimatorEngine::ResetAllTimers() {
    for (const Ref<IResetTimers>& effect : Object().Root().GetComponentsInChildren<IResetTimers>())
        effect->ResetTimers();
}

void TimeAnimatorEngine::OnEnable() {
    GlobalTimeSettings.ProcessPlay();
    UpdateProgress(0, false);
    UpdateInEditorCore::OnEnable();
}

void TimeAnimatorEngine::OnDisable() {
    UpdateProgress(0, true);
    UpdateInEditorCore::OnDisable();
}

void TimeAnimatorEngine::OnUpdate() {
    const bool turnOff = UpdateAdvancedTiming();
    UpdateProgress(LastProgress(), turnOff);
}

bool TimeAnimatorEngine::UpdateAdvancedTiming() {
    GlobalTimeSettings.Update(GetDeltaTime());
    // With Optimalization off the effect keeps its look between cycles and after the last, until
    // it is disabled.
    return Optimalization && (GlobalTimeSettings.IsCompleted() || !GlobalTimeSettings.IsLoopingProgressing());
}

}  // namespace fx
