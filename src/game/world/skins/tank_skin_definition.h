#pragma once

#include <memory>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "game/world/skins/unit_skin_definition.h"
#include "game/world/views/multi_colorable_view.h"
#include "game/world/views/unit_material.h"

namespace game {

class TankView;
class TankTowerView;
class TankAttachmentView;

// A piece of a tank drawn from the side. The right-hand views take the mirror picture when there is one.
class TankPartDefinition : public Described {
public:
    void Describe(Fields& f) override;

    const std::shared_ptr<Sprite>& SideSprite(bool isRightSide) const {
        return isRightSide && OtherSideSprite ? OtherSideSprite : MainSprite;
    }

    std::shared_ptr<Sprite> MainSprite;
    std::shared_ptr<Sprite> OtherSideSprite;
};

class TankBumperDefinition : public TankPartDefinition {};
class TankExhaustDefinition : public TankPartDefinition {};
class TankFenderDefinition : public TankPartDefinition {};

// A pair of tracks, with a second picture of each side that the belt alternates with while it rolls.
class TankTracksDefinition : public TankPartDefinition {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<Sprite> AnimRollingSprite;
    std::shared_ptr<Sprite> AnimRollingSpriteOtherSide;
};

enum class TankAttachmentSides { BothSides = 0, LeftSideOnly = 1, RightSideOnly = 2 };
BOOST_DESCRIBE_ENUM(TankAttachmentSides, BothSides, LeftSideOnly, RightSideOnly)

enum class TankPartType {
    Any = -1,
    Undefined = 0,
    Bumper = 1,
    Exhaust = 2,
    Tower = 4,
    TracksFL = 8,
    TracksFR = 16,
    TracksML = 32,
    TracksMR = 64,
    TracksRL = 128,
    TracksRR = 256,
};
BOOST_DESCRIBE_ENUM(TankPartType, Any, Undefined, Bumper, Exhaust, Tower, TracksFL, TracksFR, TracksML, TracksMR,
                    TracksRL, TracksRR)

// One pair of track places: the tracks, the fender over them and what they carry.
struct TankTracksSkin {
    void Describe(Fields& f);

    bool HasFender() const { return Fender != nullptr; }
    bool UsesFenderMaterial() const { return HasFender() && UseFenderMaterial; }
    bool HasAttachment() const { return AttachmentTemplate != nullptr; }
    // Whether a view of that side carries the attachment.
    bool CarriesAttachment(bool isRightSide) const;

    std::shared_ptr<TankTracksDefinition> Tracks;
    std::shared_ptr<TankFenderDefinition> Fender;
    bool UseFenderMaterial = false;
    UnitMaterial FenderMaterial;
    Ref<TankAttachmentView> AttachmentTemplate;
    TankAttachmentSides AttachmentSide = TankAttachmentSides::BothSides;
    MultiColorablePartsSkin AttachmentSkin;
};

// A tank: a chassis view in its paint, with bumper, exhaust, a tower, details and up to three pairs of tracks. It has
// one picture, rendered from the chassis view, for both cells and track.
class TankSkinDefinition : public AVehicleSkinDefinition<TankPartType> {
public:
    void Describe(Fields& f) override;

    // Anything but a single part, or Any or Undefined, is no part. Tracks need a place on the chassis as well.
    bool HasPart(TankPartType type) const override;

    Ref<TankView> ChassisTemplate;
    UnitMaterial ChassisMaterial;
    std::shared_ptr<TankBumperDefinition> Bumper;
    bool UseBumperMaterial = true;
    UnitMaterial BumperMaterial;
    std::shared_ptr<TankExhaustDefinition> Exhaust;
    bool UseExhaustMaterial = true;
    UnitMaterial ExhaustMaterial;
    Ref<TankTowerView> TowerTemplate;
    MultiColorablePartsSkin TowerSkin;
    MultiColorablePartsSkin DetailColors;
    TankTracksSkin TracksFront;
    TankTracksSkin TracksMiddle;
    TankTracksSkin TracksRear;
};

}  // namespace game
