#pragma once

#include "framework/view/progress/progress_bar.h"

namespace framework {

// Colours the gap of the delta bar on its object by whether the value is rising or falling.
class DeltaProgressBarColorController : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    Color IncreasingColor{0, 1, 0, 1};
    Color DecreasingColor{1, 0, 0, 1};

protected:
    void Awake() override;

private:
    void OnChange(AProgressBarController& bar);
};

// Colours the fill of the bar on its object by how full it is.
class ProgressBarGradientColorController : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    Color EmptyColor{1, 0, 0, 1};
    Color FullColor{0, 1, 0, 1};

protected:
    void Awake() override;
    virtual Color GetColor(float fullness) const { return Lerp(EmptyColor, FullColor, fullness * fullness); }

private:
    void OnChange(AProgressBarController& bar);
};

}  // namespace framework
