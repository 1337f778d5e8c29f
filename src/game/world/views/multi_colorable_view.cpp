/*
 * Paints the parts of a view from a list of colours matched to them by position. UpdateList shapes
 * the list after the view, and ApplySkin walks both together, painting each image of a part. Names
 * are copied into the list but play no part in the matching.
 */
#include "game/world/views/multi_colorable_view.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "framework/view/paint/paint_anim.h"

namespace game {

void ColorablePart::Describe(Fields& f) {
    f("Name", Name)("AnimatePaint", AnimatePaint)("Targets", Targets);
}

void ColorablePartColor::Describe(Fields& f) {
    f("PartName", PartName)("UseMaterial", UseMaterial)("Material", Material);
}

void MultiColorablePartsSkin::Describe(Fields& f) {
    f("ColorList", ColorList);
}

void MultiColorablePartsSkin::UpdateList(const Ref<AMultiColorableView>& view) {
    // Paints already chosen keep their position: if two parts change places in the view, their
    // names move but the paints do not. Without a view the list is emptied.
    ColorList.resize(view ? view->ColorableParts.size() : 0);
    for (std::size_t i = 0; i < ColorList.size(); ++i) ColorList[i].PartName = view->ColorableParts[i].Name;
}

void AMultiColorableView::Describe(Fields& f) {
    AColorableView::Describe(f);
    f("ColorableParts", ColorableParts);
}

void AMultiColorableView::ApplySkin(const MultiColorablePartsSkin& colors, const UnitMaterial& fallback,
                                    const Ref<PaintAnim>& parentPaintAnim) {
    for (std::size_t i = 0; i < std::min(ColorableParts.size(), colors.ColorList.size()); ++i) {
        const ColorablePart& part = ColorableParts[i];
        const ColorablePartColor& color = colors.ColorList[i];
        for (const Ref<Image>& image : part.Targets) {
            Apply(image, color.UseMaterial ? color.Material : fallback);
            // Painting again reuses the link and points it at the parent given now.
            if (part.AnimatePaint) image->Object().GetOrAddComponent<LinkedPaintAnim>()->Link(parentPaintAnim);
        }
    }
}

}  // namespace game
