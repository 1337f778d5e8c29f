#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

// Overrides the sizes that the object's other components ask for. A negative size leaves it to them.
class LayoutElement : public Component, public ILayoutElement {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override { MarkDirty(); }

    Vec2 MinSize() const { return _min; }
    void SetMinSize(Vec2 size);
    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vec2 size);
    Vec2 FlexibleSize() const { return _flexible; }
    void SetFlexibleSize(Vec2 shares);
    // An ignored object is neither counted nor moved by its parent's group.
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    LayoutRequest Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

private:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void MarkDirty();

    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignoreLayout = false;
};

}  // namespace engine
