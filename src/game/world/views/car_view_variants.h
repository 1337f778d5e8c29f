#pragma once

#include "engine/core/fields.h"
#include "game/world/views/car_view.h"

// What the neon cars and the trucks add to either view of a car.
namespace game {

// A glow under the car, which any other kind of car goes without.
template <class TCarView>
class NeonCarView : public TCarView {
public:
    void Describe(Fields& f) override {
        TCarView::Describe(f);
        f("Neon", _neon);
    }

protected:
    void ApplyCarSkin(const CarSkinDefinition& car, const std::shared_ptr<Sprite>& roofNumber) override {
        TCarView::ApplyCarSkin(car, roofNumber);
        const auto* neonCar = dynamic_cast<const NeonCarSkinDefinition*>(&car);
        this->Apply(_neon, neonCar ? neonCar->NeonMaterial : UnitMaterial{Color::Clear()});
    }

private:
    Ref<Image> _neon;
};

// A second piece of body behind the cab, and layers of cargo on it. The middle axle is just more of the Wheels.
template <class TCarView>
class TruckCarView : public TCarView {
public:
    void Describe(Fields& f) override {
        TCarView::Describe(f);
        f("NewBodyBack", _newBodyBack)("CargoDetail", _cargo.First);
    }

protected:
    void ApplyCarSkin(const CarSkinDefinition& car, const std::shared_ptr<Sprite>& roofNumber) override {
        TCarView::ApplyCarSkin(car, roofNumber);
        this->Apply(_newBodyBack, car.BodyMaterial);
        const auto* truck = dynamic_cast<const TruckSkinDefinition*>(&car);
        if (!truck) return;

        _cargo.Clear();
        for (const auto& [detail, material] : truck->CargoDetailLayers) {
            if (detail) this->ApplyPart(_cargo.Push(), detail, material);
        }
    }

private:
    Ref<Image> _newBodyBack;
    LayerStack _cargo;
};

using NeonCarViewInSlot = NeonCarView<CarViewInSlot>;
using NeonCarViewOnTrack = NeonCarView<CarViewOnTrack>;
using TruckCarViewInSlot = TruckCarView<CarViewInSlot>;
using TruckCarViewOnTrack = TruckCarView<CarViewOnTrack>;

}  // namespace game
