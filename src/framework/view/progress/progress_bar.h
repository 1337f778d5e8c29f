#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class Image;
}

namespace framework {

// Base of the bars. A bar has a target, its Progress, and a value that it shows, which may lag behind.
class AProgressBarController : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    float Progress() const { return _progress; }
    void SetProgress(float progress);
    virtual float DisplayedProgress() const = 0;
    virtual void SetDisplayedProgress(float progress) = 0;
    virtual void SetFillColor(const Color& color) = 0;

    // Whether values are clamped into the range, whose x is the minimum and y the maximum.
    bool Constrain = true;
    Vec2 Range{0, 1};
    // The target or the shown value has changed.
    Signal<AProgressBarController&> OnChangeEvent;

protected:
    float Constrained(float value) const { return Constrain ? Clamp(value, Range.x, Range.y) : value; }
    // Changes the target and nothing else.
    void StoreProgress(float progress) { _progress = Constrained(progress); }
    virtual void ProgressChanged() { OnChangeEvent.Dispatch(*this); }

private:
    float _progress = 1;
};

// The image of a bar with one fill.
class BasicProgressBarView : public Component {
public:
    void Describe(Fields& f) override;

    void SetFill(float amount);
    void SetFillColor(const Color& color);

    Ref<Image> FillImage;
};

// Shows its target at once.
class BasicProgressBarController : public AProgressBarController {
public:
    void Describe(Fields& f) override;

    float DisplayedProgress() const override { return Progress(); }
    void SetDisplayedProgress(float progress) override { SetProgress(progress); }
    void SetFillColor(const Color& color) override { ProgressBarView->SetFillColor(color); }

    Ref<BasicProgressBarView> ProgressBarView;

protected:
    void Awake() override { ProgressChanged(); }
    void ProgressChanged() override;
};

}  // namespace framework
