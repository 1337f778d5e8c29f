#pragma once

#include <vector>

#include "game/world/skins/unit_skin_definition.h"
#include "game/world/views/unit_material.h"

namespace engine {
class SceneObject;
}

// The looks of the units that are not vehicles. Each has one picture for both cells and track.
namespace game {

// A player of the sports mode.
class PuppetSkinDefinition : public AUnitSkinDefinition {
public:
    void Describe(Fields& f) override;
    Color GetTurboTrailColor() const override;

    std::shared_ptr<Sprite> HeadSprite;
    std::shared_ptr<Sprite> JerseySprite;
    UnitMaterial JerseyColor;
    std::shared_ptr<Sprite> JerseyDetailSprite;
    UnitMaterial JerseyDetailColor;
    Color NumberColor;
    std::shared_ptr<Sprite> HandSprite;
    std::shared_ptr<Sprite> SleeveDetailSprite;
    UnitMaterial SleeveDetailColor;
    std::shared_ptr<Sprite> GloveSprite;
    UnitMaterial GloveColor;
};

// An animal, which rests on a pillow in its cell and runs on the track.
class AnimalSkinDefinition : public AUnitSkinDefinition {
public:
    void Describe(Fields& f) override;
    Color GetTurboTrailColor() const override { return PillowColor.Color; }

    UnitMaterial PillowColor;
    Ref<SceneObject> Template;
    Ref<SceneObject> TrackRunTemplate;
};

// A dish that is stacked from layers.
class AFoodSkinDefinition : public AUnitSkinDefinition {
public:
    void Describe(Fields& f) override;

    // Templates with a FoodLayer, from the bottom up.
    std::vector<Ref<SceneObject>> Layers;
};

// The two halves of a bun.
class BurgerBunType : public Described {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<Sprite> TopBun;
    std::shared_ptr<Sprite> BottomBun;
};

// Layers in a bun, on a paper plate, with a flag on top.
class BurgerSkinDefinition : public AFoodSkinDefinition {
public:
    void Describe(Fields& f) override;
    // Refuses a burger without a bun, or of no size.
    void Check() const override;
    Color GetTurboTrailColor() const override { return FlagColor.Color; }

    std::shared_ptr<BurgerBunType> Bun;
    float Scale = 1;
    std::shared_ptr<Sprite> BunSprinkles;
    bool OverrideSprinklesColor = false;
    UnitMaterial SprinklesColor;
    UnitMaterial FlagColor;
    std::shared_ptr<Sprite> PaperPlateDetail;
    UnitMaterial PaperPlateDetailColor;
    UnitMaterial BunMaterial;
    Color OutlinesColor = Color::Black();
};

// A gem. Its picture is drawn by hand, and given as SpriteFront.
class GemSkinDefinition : public AUnitSkinDefinition {
public:
    void Describe(Fields& f) override;

    Ref<SceneObject> Template;
    Color PrimaryColor;
};

}  // namespace game
