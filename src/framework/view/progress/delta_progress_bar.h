#pragma once

#include "framework/view/progress/bar_animation.h"
#include "framework/view/progress/progress_bar.h"

namespace framework {

// The two images of a delta bar. The main one shows the lower of the old and new values, and the delta one, behind it,
// the higher.
class DeltaProgressBarView : public Component {
public:
    enum class BarMode { Increasing, Decreasing };

    void Describe(Fields& f) override;

    void Setup(float target, float current);
    // Moves the image that is catching up with the target.
    void SetDeltaProgress(float current);
    BarMode Mode() const { return _mode; }

    void SetMainFill(float amount);
    void SetDeltaFill(float amount);
    void SetMainFillColor(const Color& color);
    void SetDeltaFillColor(const Color& color);

    Ref<Image> MainFillImage;
    Ref<Image> DeltaFillImage;

private:
    BarMode _mode = BarMode::Increasing;
};

// Shows the old value beside the new one, and closes the gap after a moment.
class DeltaProgressBarController : public AProgressBarController {
public:
    void Describe(Fields& f) override;

    float DisplayedProgress() const override { return _displayed; }
    void SetDisplayedProgress(float progress) override;
    void SetFillColor(const Color& color) override { ProgressBarView->SetMainFillColor(color); }
    void SetDeltaFillColor(const Color& color) { ProgressBarView->SetDeltaFillColor(color); }

    // Shows a new target at once, with no gap.
    void JumpToProgress(float progress);
    void SetProgressFromTo(float from, float to);
    void SetProgressFromToDelta(float from, float delta) { SetProgressFromTo(from, from + delta); }
    // Moves the target and leaves the gap standing, as a preview.
    void SetStaticProgress(float progress);

    bool Animate() const { return _animate; }
    // Also starts or ends the animation.
    void SetAnimate(bool animate);
    // A gap too small to see is left as it is.
    void StartAnimation();
    void EndAnimation() { Animation.Stop(); }

    Ref<DeltaProgressBarView> ProgressBarView;
    BarAnimation Animation{0.2f};

protected:
    void Awake() override { JumpToProgress(Progress()); }
    void ProgressChanged() override;

private:
    float _displayed = 0;
    bool _animate = true;
};

}  // namespace framework
