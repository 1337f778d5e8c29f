#pragma once

#include <memory>

#include "engine/core/described.h"
#include "game/prelude.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

// One piece of a car from the side and from above. Either may be missing, which hides the piece in that view.
struct CarPartSprites {
    void Describe(Fields& f);

    std::shared_ptr<Sprite> InSlot;
    std::shared_ptr<Sprite> OnTrack;
};

// A bumper, an exhaust, a wheel, a wheel's detail or a piece of cargo.
class CarPartDefinition : public Described {
public:
    void Describe(Fields& f) override;

    CarPartSprites Sprites;
};

// A layer over the body: a paint job, a spoiler, a roof load.
class CarBodyDetailDefinition : public CarPartDefinition {
public:
    void Describe(Fields& f) override;

    // It appears under the spray, with the body's paint.
    bool IsAffectedByPaintMask = false;
    // Shown in its place until then.
    std::shared_ptr<Sprite> UnpaintedState;
};

// A body shape, with the two views that know where the other parts go on it.
class CarBuildDefinition : public Described {
public:
    void Describe(Fields& f) override;

    Ref<SceneObject> TemplateInSlot;
    Ref<SceneObject> TemplateOnTrack;
    // Before and after the spray.
    CarPartSprites BodySpritesOld;
    CarPartSprites BodySpritesNew;
};

}  // namespace game
