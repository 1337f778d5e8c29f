#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "game/world/skins/plane_parts.h"
#include "game/world/skins/unit_skin_definition.h"
#include "game/world/views/multi_colorable_view.h"
#include "game/world/views/unit_material.h"

namespace game {

enum class PlanePartType {
    Any = -1,
    Undefined = 0,
    Propeller = 1,
    Tail = 2,
    WingLeft = 4,
    WingRight = 8,
    TopAttachment = 16,
};
BOOST_DESCRIBE_ENUM(PlanePartType, Any, Undefined, Propeller, Tail, WingLeft, WingRight, TopAttachment)

// A plane: a body, a propeller and a tail, a pair of wings and the details on the body, each with its paint.
class PlaneSkinDefinition : public AVehicleSkinDefinition<PlanePartType> {
public:
    void Describe(Fields& f) override;

    const std::shared_ptr<Sprite>& SpriteTop() const override { return _spriteTop; }
    void SetSpriteTop(std::shared_ptr<Sprite> sprite) override { _spriteTop = std::move(sprite); }
    // Anything but a single part, or Any or Undefined, is no part.
    bool HasPart(PlanePartType type) const override;

    std::shared_ptr<PlaneBodyDefinition> Body;
    UnitMaterial BodyMaterial;
    std::shared_ptr<PlanePartDefinition> Propeller;
    bool UsePropellerMaterial = true;
    UnitMaterial PropellerMaterial;
    std::shared_ptr<PlanePartDefinition> Tail;
    bool UseTailMaterial = true;
    UnitMaterial TailMaterial;
    std::shared_ptr<PlaneWingsDefinition> Wings;
    MultiColorablePartsSkin WingsSkin;
    MultiColorablePartsSkin DetailColors;

private:
    std::shared_ptr<Sprite> _spriteTop;
};

}  // namespace game
