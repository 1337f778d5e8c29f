#pragma once

#include <string>
#include <vector>

#include "game/world/views/unit_view.h"

namespace framework {
class PaintAnim;
}

namespace game {

class AMultiColorableView;

// Images that share one paint.
struct ColorablePart {
    void Describe(Fields& f);

    std::string Name;
    // The paint appears together with the body's.
    bool AnimatePaint = true;
    std::vector<Ref<Image>> Targets;
};

// The paint for one of those: its own, or else the body's.
struct ColorablePartColor {
    void Describe(Fields& f);
    std::string GetPartName() const { return PartName.empty() ? "Unnamed Part" : PartName; }

    std::string PartName;
    bool UseMaterial = false;
    UnitMaterial Material;
};

// Paints for the parts of a view, paired with them by position.
struct MultiColorablePartsSkin {
    void Describe(Fields& f);
    // Gives the list one entry for each of the view's parts, named after it.
    void UpdateList(const Ref<AMultiColorableView>& view);

    std::vector<ColorablePartColor> ColorList;
};

// A sub-object of a unit that takes several paints.
class AMultiColorableView : public AColorableView {
public:
    void Describe(Fields& f) override;

    // Parts beyond the end of the list stay as they are.
    void ApplySkin(const MultiColorablePartsSkin& colors, const UnitMaterial& fallback,
                   const Ref<PaintAnim>& parentPaintAnim);

    std::vector<ColorablePart> ColorableParts;
};

}  // namespace game
