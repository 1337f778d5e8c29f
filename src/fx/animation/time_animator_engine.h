#pragma once

#include "fx/animation/reset_timers.h"
#include "fx/core/fast_update.h"
#include "fx/core/time_controler.h"

namespace fx {

// Base of the effects that turn one progress value into a look.
class TimeAnimatorEngine : public UpdateInEditorCore, public IResetTimers {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void ResetAnimation() { GlobalTimeSettings.Reset(false, false); }
    void ResetTimers() override;
    // Of every effect under this object's root.
    void ResetAllTimers();

    TimeControler GlobalTimeSettings;
    bool Optimalization = true;  // drops the effect between cycles and after the last

protected:
    virtual void UpdateProgress(float /*progress*/, bool /*turnOff*/) {}
    float LastProgress() const { return GlobalTimeSettings.GetTFromFunction(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    // Steps the timing, and answers whether the effect is to be off.
    bool UpdateAdvancedTiming();
};

}  // namespace fx
