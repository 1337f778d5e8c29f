/*
 * Assembles a plane from its definition, seen from the front or from above. ApplySkin casts the
 * skin and hands over to the virtual ApplyPlaneSkin, which paints the body, sets the smaller parts
 * and brings in the wings. GetViewType, fixed by each subclass, picks the sprites and wing
 * templates, so the two views share the rest. The front view adds a spray can, which is worked
 * through the bound methods and takes the body's colour.
 */
#include "game/world/views/plane_view.h"

#include "engine/core/methods.h"
#include "engine/ui/image.h"
#include "framework/view/paint/paint_anim.h"

namespace game {

REGISTER_TYPE(PlaneWingView);
REGISTER_TYPE(PlaneDetailsView);
REGISTER_TYPE(PlaneViewInSlot);
REGISTER_TYPE(PlaneViewOnTrack);

void PartView::Describe(Fields& f) {
    f("BaseLayer", BaseLayer)("PaintLayer", PaintLayer);
}

void APlaneView::Describe(Fields& f) {
    AUnitView::Describe(f);
    f("Body", _body)("BodyPaint", _bodyPaint)("BodyPaintAnim", _bodyPaintAnim);
    f("WingParentLeft", _wingParentLeft)("WingParentRight", _wingParentRight);
    f("Propeller", _propeller)("Tail", _tail)("Details", _details)("HasTopAttachment", HasTopAttachment);
}

void APlaneView::ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>&) {
    if (const auto* plane = dynamic_cast<const PlaneSkinDefinition*>(&skin)) ApplyPlaneSkin(*plane);
}

void APlaneView::ApplyPlaneSkin(const PlaneSkinDefinition& plane) {
    const UnitMaterial& body = plane.BodyMaterial;
    Apply(_bodyPaint, body);
    // The material's flag decides, not its content: with the flag off, the part takes the body's
    // paint.
    ApplyPart(_propeller, plane.Propeller, plane.UsePropellerMaterial ? plane.PropellerMaterial : body);
    ApplyPart(_tail, plane.Tail, plane.UseTailMaterial ? plane.TailMaterial : body);
    if (_details) _details->ApplySkin(plane.DetailColors, body, _bodyPaintAnim);

    const UnitViewType view = GetViewType();
    // A plane without wings passes a null template, so that it does not keep the wings of the one
    // shown before. Both instances must be settled before the loop below paints them.
    SetTemplateInstance(_wingLeft, plane.Wings ? plane.Wings->GetLeftWingTemplate(view) : nullptr, _wingParentLeft);
    SetTemplateInstance(_wingRight, plane.Wings ? plane.Wings->GetRightWingTemplate(view) : nullptr, _wingParentRight);
    for (const Ref<PlaneWingView>& wing : {_wingLeft, _wingRight}) {
        if (wing) wing->ApplySkin(plane.WingsSkin, body, _bodyPaintAnim);
    }
}

void APlaneView::ApplyPart(const PartView& view, const std::shared_ptr<PlanePartDefinition>& part,
                           const UnitMaterial& material) const {
    // A missing part sends null to both layers, so neither is left with the last plane's picture.
    const std::shared_ptr<Sprite> sprite = part ? part->GetSprite(GetViewType()) : nullptr;
    Apply(view.BaseLayer, sprite);
    Apply(view.PaintLayer, sprite, material);
}

void PlaneViewInSlot::Describe(Fields& f) {
    APlaneView::Describe(f);
    _spray.DescribeIn(f);
}

void PlaneViewInSlot::DescribeMethods(Methods& m) {
    APlaneView::DescribeMethods(m);
    m("SetSprayActive", this, &PlaneViewInSlot::SetSprayActive);
    m("StartSprayParticles", this, &PlaneViewInSlot::StartSprayParticles);
    m("StopSprayParticles", this, &PlaneViewInSlot::StopSprayParticles);
}

void PlaneViewInSlot::SkipAllAnimations() {
    APlaneView::SkipAllAnimations();
    // The build may be cut short while the can is out.
    SetSprayActive(false);
}

void PlaneViewInSlot::SetSprayActive(bool active) {
    _spray.SetActive(active);
}

void PlaneViewInSlot::StartSprayParticles() {
    _spray.StartParticles();
}

void PlaneViewInSlot::StopSprayParticles() {
    _spray.StopParticles();
}

void PlaneViewInSlot::ApplyPlaneSkin(const PlaneSkinDefinition& plane) {
    APlaneView::ApplyPlaneSkin(plane);
    // Tinted with each new skin, so the can matches the body it sprays.
    _spray.Tint(plane.BodyMaterial.Color);
}

}  // namespace game
