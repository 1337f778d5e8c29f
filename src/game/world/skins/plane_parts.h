#pragma once

#include <memory>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class APlaneView;
class PlaneWingView;

// Which of its two views a unit is drawn in.
enum class UnitViewType { FrontInSlot = 0, TopOnTrack = 1 };
BOOST_DESCRIBE_ENUM(UnitViewType, FrontInSlot, TopOnTrack)

// A propeller or a tail: one picture from the front and one from above. A view type that is neither has no picture.
class PlanePartDefinition : public Described {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<Sprite> GetSprite(UnitViewType viewType) const;

    std::shared_ptr<Sprite> MainSprite;
    std::shared_ptr<Sprite> TopViewSprite;
};

class PlanePropellerDefinition : public PlanePartDefinition {};
class PlaneTailDefinition : public PlanePartDefinition {};

// A pair of wings, as a template for each side in each view. A side without its front template has no wing.
class PlaneWingsDefinition : public Described {
public:
    void Describe(Fields& f) override;

    Ref<PlaneWingView> GetLeftWingTemplate(UnitViewType viewType) const;
    Ref<PlaneWingView> GetRightWingTemplate(UnitViewType viewType) const;
    bool HasLeftWing() const { return LeftWingTemplate != nullptr; }
    bool HasRightWing() const { return RightWingTemplate != nullptr; }

    Ref<PlaneWingView> LeftWingTemplate;
    Ref<PlaneWingView> RightWingTemplate;
    Ref<PlaneWingView> LeftWingTopTemplate;
    Ref<PlaneWingView> RightWingTopTemplate;
};

// A plane's body: the view that it is built on from the front, and the one from above.
class PlaneBodyDefinition : public Described {
public:
    void Describe(Fields& f) override;

    Ref<APlaneView> BodyTemplate;
    Ref<APlaneView> TopBodyTemplate;
};

}  // namespace game
