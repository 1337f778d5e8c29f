/*
 * Stores the shown value apart from the target, so that a BarAnimation can move it there over
 * time.
 */
#pragma once

#include "framework/view/progress/bar_animation.h"
#include "framework/view/progress/progress_bar.h"

namespace framework {

// Glides to its target.
class AnimatedProgressBarController : public BasicProgressBarController {
public:
    void Describe(Fields& f) override;

    float DisplayedProgress() const override { return _displayed; }
    void SetDisplayedProgress(float progress) override;
    // Shows a new target at once.
    virtual void JumpToProgress(float progress);

    BarAnimation Animation{0};

protected:
    // Jumps, so that the bar appears at its stored target and does not glide up from 0.
    void Awake() override { JumpToProgress(Progress()); }
    void ProgressChanged() override;

private:
    float _displayed = 0;
};

}  // namespace framework
