/*
 * Dresses a car view from a car's skin. ApplySkin checks the kind of skin and calls ApplyCarSkin,
 * where the base class fills the images common to both views and the subclass then adds its roof
 * number. Through GetSprite the subclass also chooses which picture of a part is shown. Body
 * details are not fixed images but layers, cleared and pushed anew with each skin.
 */
#include "game/world/views/car_view.h"

#include "engine/core/methods.h"
#include "engine/ui/text/text.h"
#include "framework/view/paint/paint_anim.h"

namespace game {

REGISTER_TYPE(CarViewInSlot);
REGISTER_TYPE(CarViewOnTrack);

void ABaseCarView::Describe(Fields& f) {
    AUnitView::Describe(f);
    f("Bumper", _bumper)("Exhaust", _exhaust)("OldBody", _oldBody)("NewBody", _newBody);
    f("BodyDetail", _bodyDetails.First)("Wheels", _wheels)("WheelDetails", _wheelDetails);
}

void ABaseCarView::ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) {
    // A skin of another kind is passed over without an error, and the view keeps what it showed
    // before.
    if (const auto* car = dynamic_cast<const CarSkinDefinition*>(&skin)) ApplyCarSkin(*car, numberSprite);
}

void ABaseCarView::ApplyCarSkin(const CarSkinDefinition& car, const std::shared_ptr<Sprite>&) {
    ApplyPart(_bumper, car.FrontAttachment, car.FrontAttachmentMaterial);
    ApplyPart(_exhaust, car.BackAttachment, car.BackAttachmentMaterial);
    if (_oldBody) _oldBody->SetSprite(GetSprite(car.Build->BodySpritesOld));
    Apply(_newBody, GetSprite(car.Build->BodySpritesNew), car.BodyMaterial);
    ApplyBodyDetails(car.BodyDetailLayers);
    for (const Ref<Image>& wheel : _wheels) ApplyPart(wheel, car.Wheel, car.WheelMaterial);
    for (const Ref<Image>& detail : _wheelDetails) ApplyPart(detail, car.WheelDetail, car.WheelDetailMaterial);
}

void ABaseCarView::ApplyPart(const Ref<Image>& image, const std::shared_ptr<CarPartDefinition>& part,
                             const UnitMaterial& material) const {
    Apply(image, part ? GetSprite(part->Sprites) : nullptr, material);
}

void ABaseCarView::ApplyBodyDetails(const std::vector<BodyDetailLayer>& layers) {
    _bodyDetails.Clear();
    for (const auto& [detail, material] : layers) {
        if (!detail) continue;
        // A detail with an unpainted state takes two layers: the unpainted one goes on first, with
        // a default material and its paint animation off, and the coloured one follows. Other
        // details take one.
        if (const auto unpainted = GetUnpaintedSprite(*detail)) Apply(PushBodyDetail(false), unpainted, UnitMaterial());
        ApplyPart(PushBodyDetail(detail->IsAffectedByPaintMask), detail, material);
    }
}

Ref<Image> ABaseCarView::PushBodyDetail(bool reactsToPaint) {
    const Ref<Image> layer = _bodyDetails.Push();
    // The layer may be null or lack a paint animation, and then there is nothing to switch.
    const Ref<BasePaintAnim> paint = layer ? layer->GetComponent<BasePaintAnim>() : nullptr;
    if (paint) paint->SetEnabled(reactsToPaint);
    return layer;
}

void CarViewInSlot::Describe(Fields& f) {
    ABaseCarView::Describe(f);
    f("RoofNumber", _roofNumber);
    _spray.DescribeIn(f);
}

void CarViewInSlot::DescribeMethods(Methods& m) {
    ABaseCarView::DescribeMethods(m);
    m("SetSprayActive", this, &CarViewInSlot::SetSprayActive);
    m("StartSprayParticles", this, &CarViewInSlot::StartSprayParticles);
    m("StopSprayParticles", this, &CarViewInSlot::StopSprayParticles);
}

void CarViewInSlot::ApplyCarSkin(const CarSkinDefinition& car, const std::shared_ptr<Sprite>& roofNumber) {
    ABaseCarView::ApplyCarSkin(car, roofNumber);
    if (_roofNumber) {
        _roofNumber->SetSprite(roofNumber);
        // An image without a sprite would draw a plain rectangle.
        _roofNumber->SetEnabled(roofNumber != nullptr);
    }
    // The spray takes the body's colour, so that it matches the paint that appears.
    _spray.Tint(car.BodyMaterial.Color);
}

// A detail that paint does not affect looks the same throughout, so it needs nothing under it.
std::shared_ptr<Sprite> CarViewInSlot::GetUnpaintedSprite(const CarBodyDetailDefinition& detail) const {
    return detail.IsAffectedByPaintMask ? detail.UnpaintedState : nullptr;
}

void CarViewInSlot::SkipAllAnimations() {
    ABaseCarView::SkipAllAnimations();
    SetSprayActive(false);
}

void CarViewInSlot::SetSprayActive(bool active) {
    _spray.SetActive(active);
}

void CarViewInSlot::StartSprayParticles() {
    _spray.StartParticles();
}

void CarViewInSlot::StopSprayParticles() {
    _spray.StopParticles();
}

// Turning a number upside down reverses its digits and swaps 6 and 9, while 0, 1 and 8 stay. The
// loop therefore runs from the last digit: 68 gives first 8, then 9, and so reads as 89.
std::string RoofNumberText(int number) {
    const std::string text = std::to_string(number);
    std::string turned;
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
        switch (*digit) {
            case '0':
            case '1':
            case '8': turned += *digit; break;
            case '6': turned += '9'; break;
            case '9': turned += '6'; break;
            // One digit with no upside-down reading settles it for the whole number: 62 stops at
            // the 2 and gets no dot.
            default: return text;
        }
    }
    // 66 turns into 99 and becomes "66.", while 69 and 88 turn into themselves and stay bare. So
    // does 10, since its turned form 01 begins with a zero and is not read as a number.
    return turned != text && turned.front() != '0' ? text + "." : text;
}

void CarViewOnTrack::Describe(Fields& f) {
    ABaseCarView::Describe(f);
    f("RoofNumber", _roofNumber);
}

void CarViewOnTrack::ApplyCarSkin(const CarSkinDefinition& car, const std::shared_ptr<Sprite>& roofNumber) {
    ABaseCarView::ApplyCarSkin(car, roofNumber);
    // The text is made from the skin's own number, and the sprite passed in is not shown here.
    if (_roofNumber) _roofNumber->SetText(RoofNumberText(car.Number));
}

}  // namespace game
