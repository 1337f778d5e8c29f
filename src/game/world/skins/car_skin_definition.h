/*
 * Describes how a car looks as a set of shared part definitions, each paired with a material that
 * belongs to the skin. Two skins can therefore use the same wheel in different colours. Neon cars
 * and trucks add their own layers on top of the car's fields, and code that handles any vehicle
 * goes through the overridden methods.
 */
#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "game/world/skins/car_parts.h"
#include "game/world/skins/unit_skin_definition.h"
#include "game/world/views/unit_material.h"

namespace game {

// The parts have one bit each, but HasPart compares whole values, so ask it for one part at a
// time.
enum class CarPartType {
    Any = -1,
    Undefined = 0,
    FrontAttachment = 1,
    BackAttachment = 2,
    Wheel = 4,
    BodyDetail = 8,
    WheelDetail = 16,
};
// A new enumerator has to be added here too, or Boost.Describe will not list it.
BOOST_DESCRIBE_ENUM(CarPartType, Any, Undefined, FrontAttachment, BackAttachment, Wheel, BodyDetail, WheelDetail)

struct BodyDetailLayer {
    void Describe(Fields& f);

    std::shared_ptr<CarBodyDetailDefinition> BodyDetail;
    UnitMaterial BodyDetailMaterial;
};

// A car: a body and the parts on it, each with its own paint.
class CarSkinDefinition : public AVehicleSkinDefinition<CarPartType> {
public:
    void Describe(Fields& f) override;

    const std::shared_ptr<Sprite>& SpriteTop() const override { return _spriteTop; }
    // Replaces the sprite that Describe ties to SpriteTop; references from SpriteTop() see the new
    // one.
    void SetSpriteTop(std::shared_ptr<Sprite> sprite) override { _spriteTop = std::move(sprite); }
    // The trail follows the body's paint, so repainting the body recolours it as well.
    Color GetTurboTrailColor() const override { return BodyMaterial.Color; }
    bool HasPart(CarPartType type) const override;

    std::shared_ptr<CarBuildDefinition> Build;
    UnitMaterial BodyMaterial;
    std::shared_ptr<CarPartDefinition> FrontAttachment;
    UnitMaterial FrontAttachmentMaterial;
    std::shared_ptr<CarPartDefinition> BackAttachment;
    UnitMaterial BackAttachmentMaterial;
    std::shared_ptr<CarPartDefinition> Wheel;
    UnitMaterial WheelMaterial;
    std::shared_ptr<CarPartDefinition> WheelDetail;
    UnitMaterial WheelDetailMaterial;
    // From the bottom up.
    std::vector<BodyDetailLayer> BodyDetailLayers;

private:
    std::shared_ptr<Sprite> _spriteTop;
};

// A car with a glow under it.
class NeonCarSkinDefinition : public CarSkinDefinition {
public:
    void Describe(Fields& f) override;

    UnitMaterial NeonMaterial;
};

// These layers are separate from BackAttachment, and HasPart does not look at them.
struct CargoDetailLayer {
    void Describe(Fields& f);

    std::shared_ptr<CarPartDefinition> CargoDetail;
    UnitMaterial CargoDetailMaterial;
};

// A truck. Its front attachment is the headlights, its back attachment the cargo.
class TruckSkinDefinition : public CarSkinDefinition {
public:
    void Describe(Fields& f) override;

    std::vector<CargoDetailLayer> CargoDetailLayers;
};

}  // namespace game
