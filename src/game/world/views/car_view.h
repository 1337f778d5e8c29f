#pragma once

#include <string>
#include <vector>

#include "game/world/skins/car_skin_definition.h"
#include "game/world/views/layer_stack.h"
#include "game/world/views/spray_can.h"
#include "game/world/views/unit_view.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// A car put together from the parts of its definition.
class ABaseCarView : public AUnitView {
public:
    void Describe(Fields& f) override;
    void ApplySkin(const AUnitSkinDefinition& skin, const std::shared_ptr<Sprite>& numberSprite) final;

protected:
    virtual void ApplyCarSkin(const CarSkinDefinition& car, const std::shared_ptr<Sprite>& roofNumber);
    virtual std::shared_ptr<Sprite> GetSprite(const CarPartSprites& sprites) const = 0;
    // What lies under a detail until it is sprayed, in a view that is ever seen unpainted.
    virtual std::shared_ptr<Sprite> GetUnpaintedSprite(const CarBodyDetailDefinition&) const { return nullptr; }

    // A missing part hides the image.
    void ApplyPart(const Ref<Image>& image, const std::shared_ptr<CarPartDefinition>& part,
                   const UnitMaterial& material) const;

private:
    void ApplyBodyDetails(const std::vector<BodyDetailLayer>& layers);
    Ref<Image> PushBodyDetail(bool reactsToPaint);

    Ref<Image> _bumper;
    Ref<Image> _exhaust;
    Ref<Image> _oldBody;
    Ref<Image> _newBody;
    LayerStack _bodyDetails;
    std::vector<Ref<Image>> _wheels;
    std::vector<Ref<Image>> _wheelDetails;
};

// From the side, with the spray can that paints a new car.
class CarViewInSlot : public ABaseCarView {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;
    void SkipAllAnimations() override;
    // The window may have been closed in the middle of the spraying.
    void OnDespawned() override { SetSprayActive(false); }

    void SetSprayActive(bool active);
    void StartSprayParticles();
    void StopSprayParticles();

protected:
    void ApplyCarSkin(const CarSkinDefinition& car, const std::shared_ptr<Sprite>& roofNumber) override;
    std::shared_ptr<Sprite> GetSprite(const CarPartSprites& sprites) const override { return sprites.InSlot; }
    std::shared_ptr<Sprite> GetUnpaintedSprite(const CarBodyDetailDefinition& detail) const override;

private:
    Ref<Image> _roofNumber;
    SprayCan _spray;
};

// What a car on the track has on its roof. Cars turn about on the track, and a 6 seen upside down is a 9, so a number
// that reads as another one when turned gets a dot after it.
std::string RoofNumberText(int number);

// From above.
class CarViewOnTrack : public ABaseCarView {
public:
    void Describe(Fields& f) override;

protected:
    void ApplyCarSkin(const CarSkinDefinition& car, const std::shared_ptr<Sprite>& roofNumber) override;
    std::shared_ptr<Sprite> GetSprite(const CarPartSprites& sprites) const override { return sprites.OnTrack; }

private:
    Ref<Text> _roofNumber;
};

}  // namespace game
