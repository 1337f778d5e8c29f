/*
 * Maps the pictures and templates of a plane's parts to named fields, and picks the front or top
 * one for a view type. Propellers and tails add no fields of their own, so the shared part
 * description covers both. The three getters go through one helper, while a body's two templates
 * are read straight from its members.
 */
#include "game/world/skins/plane_parts.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/world/views/plane_view.h"

namespace game {

REGISTER_TYPE(PlanePartDefinition);
REGISTER_TYPE(PlanePropellerDefinition);
REGISTER_TYPE(PlaneTailDefinition);
REGISTER_TYPE(PlaneWingsDefinition);
REGISTER_TYPE(PlaneBodyDefinition);

namespace {

// T is deduced from both candidates, so they must have the same type. A value outside the enum,
// such as a cast 2, matches no case and yields a default T.
template <class T>
T ByView(UnitViewType viewType, const T& front, const T& top) {
    switch (viewType) {
        case UnitViewType::FrontInSlot: return front;
        case UnitViewType::TopOnTrack: return top;
    }
    return T();
}

}  // namespace

void PlanePartDefinition::Describe(Fields& f) {
    f("MainSprite", MainSprite)("TopViewSprite", TopViewSprite);
}

std::shared_ptr<Sprite> PlanePartDefinition::GetSprite(UnitViewType viewType) const {
    return ByView(viewType, MainSprite, TopViewSprite);
}

void PlaneWingsDefinition::Describe(Fields& f) {
    f("LeftWingTemplate", LeftWingTemplate)("RightWingTemplate", RightWingTemplate);
    f("LeftWingTopTemplate", LeftWingTopTemplate)("RightWingTopTemplate", RightWingTopTemplate);
}

Ref<PlaneWingView> PlaneWingsDefinition::GetLeftWingTemplate(UnitViewType viewType) const {
    return ByView(viewType, LeftWingTemplate, LeftWingTopTemplate);
}

// HasRightWing looks at the front template alone, so a side with only that one counts as present
// and still gives an empty template from above.
Ref<PlaneWingView> PlaneWingsDefinition::GetRightWingTemplate(UnitViewType viewType) const {
    return ByView(viewType, RightWingTemplate, RightWingTopTemplate);
}

void PlaneBodyDefinition::Describe(Fields& f) {
    f.Required("BodyTemplate", BodyTemplate).Required("TopBodyTemplate", TopBodyTemplate);
}

}  // namespace game
