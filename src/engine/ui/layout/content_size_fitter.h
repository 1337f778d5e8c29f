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

}  // namespace engine
