#pragma once

#include "engine/core/enum_names.h"
#include "engine/ui/layout/layout.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(FitMode, Unconstrained, Min, Preferred)

// Gives its object the size that the object's group, text or image asks for. It grows away from the pivot.
class ContentSizeFitter : public LayoutController {
public:
    void Describe(Fields& f) override;

    // After changing these, call SetDirty.
    FitMode Width = FitMode::Unconstrained;
    FitMode Height = FitMode::Unconstrained;

private:
    void FitSelf(Axis axis) override;
};

// Gives its object its parent's width, but no more than Max: a column that widens with a narrow screen's spare room
// and keeps to a phone's width on a broad one. Its anchors must not stretch across.
class ParentWidthFitter : public LayoutController {
public:
    void Describe(Fields& f) override;

    float Max = 1080;

private:
    void FitSelf(Axis axis) override;
    bool IsOutdated() const override;
    void OnLaidOut() override;
    float ParentWidth() const;

    float _laidOutParentWidth = -1;
};

}  // namespace engine
