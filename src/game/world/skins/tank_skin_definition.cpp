/*
 * Describes a tank's skin and its parts, and answers which parts the tank has and which side
 * carries an attachment. Part definitions are registered types held by pointer, while the three
 * track sets are plain records held by value inside the tank. Whether tracks exist depends on both
 * the skin and the chassis view, so the chassis template has a say in HasPart.
 */
#include "game/world/skins/tank_skin_definition.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/world/views/tank_view.h"

namespace game {

REGISTER_TYPE(TankPartDefinition);
REGISTER_TYPE(TankBumperDefinition);
REGISTER_TYPE(TankExhaustDefinition);
REGISTER_TYPE(TankFenderDefinition);
REGISTER_TYPE(TankTracksDefinition);
REGISTER_TYPE(TankSkinDefinition);

void TankPartDefinition::Describe(Fields& f) {
    f("MainSprite", MainSprite)("OtherSideSprite", OtherSideSprite);
}

void TankTracksDefinition::Describe(Fields& f) {
    // The base binds the two still pictures; without this call only the rolling ones would be
    // described.
    TankPartDefinition::Describe(f);
    f("AnimRollingSprite", AnimRollingSprite)("AnimRollingSpriteOtherSide", AnimRollingSpriteOtherSide);
}

void TankTracksSkin::Describe(Fields& f) {
    f("Tracks", Tracks)("Fender", Fender)("UseFenderMaterial", UseFenderMaterial)("FenderMaterial", FenderMaterial);
    f("AttachmentTemplate", AttachmentTemplate)("AttachmentSide", AttachmentSide)("AttachmentSkin", AttachmentSkin);
}

// A missing template rules out both sides, whatever AttachmentSide says. With LeftSideOnly, the
// left view (false) gets true and the right view (true) gets false.
bool TankTracksSkin::CarriesAttachment(bool isRightSide) const {
    if (!HasAttachment()) return false;
    switch (AttachmentSide) {
        case TankAttachmentSides::BothSides: return true;
        case TankAttachmentSides::LeftSideOnly: return !isRightSide;
        case TankAttachmentSides::RightSideOnly: return isRightSide;
    }
    return false;
}

void TankSkinDefinition::Describe(Fields& f) {
    AVehicleSkinDefinition::Describe(f);
    f.Required("ChassisTemplate", ChassisTemplate)("ChassisMaterial", ChassisMaterial);
    f("Bumper", Bumper)("UseBumperMaterial", UseBumperMaterial)("BumperMaterial", BumperMaterial);
    f("Exhaust", Exhaust)("UseExhaustMaterial", UseExhaustMaterial)("ExhaustMaterial", ExhaustMaterial);
    f("TowerTemplate", TowerTemplate)("TowerSkin", TowerSkin)("DetailColors", DetailColors);
    f("TracksFront", TracksFront)("TracksMiddle", TracksMiddle)("TracksRear", TracksRear);
}

bool TankSkinDefinition::HasPart(TankPartType type) const {
    // The chassis pointer is tested first because the place check is called on it. A set of tracks
    // counts only if the chassis has that place and the skin names tracks for it.
    const auto tracks = [&](const TankTracksSkin& skin, bool (TankView::*hasPlace)() const) {
        return ChassisTemplate && (*ChassisTemplate.*hasPlace)() && skin.Tracks != nullptr;
    };
    switch (type) {
        case TankPartType::Any:
        case TankPartType::Undefined: return true;
        case TankPartType::Bumper: return Bumper != nullptr;
        case TankPartType::Exhaust: return Exhaust != nullptr;
        case TankPartType::Tower: return TowerTemplate != nullptr;
        // Left and right share one track set, so both are present or both absent. TracksFL and
        // TracksFR together, 8 + 16 = 24, match no case and give false.
        case TankPartType::TracksFL:
        case TankPartType::TracksFR: return tracks(TracksFront, &TankView::HasFrontTracksPlace);
        case TankPartType::TracksML:
        case TankPartType::TracksMR: return tracks(TracksMiddle, &TankView::HasMiddleTracksPlace);
        case TankPartType::TracksRL:
        case TankPartType::TracksRR: return tracks(TracksRear, &TankView::HasRearTracksPlace);
    }
    return false;
}

}  // namespace game
