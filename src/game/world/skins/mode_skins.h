#pragma once

#include "engine/core/fields.h"
#include "game/world/skins/car_skin_definition.h"
#include "game/world/skins/figure_skin_definitions.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/skins/plane_skin_definition.h"

// The skins of the single modes, which differ in their kind of unit. The rest of the game needs only AGameModeSkin.
namespace game {

template <class TUnitSkinDef>
class BaseGameModeSkin : public AGameModeSkin {
public:
    void Describe(Fields& f) override {
        AGameModeSkin::Describe(f);
        f("UnitSkins", _unitSkins);
    }

    int GetUnitSkinCount() const override { return static_cast<int>(_unitSkins.size()); }

protected:
    std::shared_ptr<AUnitSkinDefinition> UnitSkinAt(int index) const override { return _unitSkins.at(index); }

private:
    // By level, from 1.
    std::vector<std::shared_ptr<TUnitSkinDef>> _unitSkins;
};

// A mode of cars of one kind. From above, any kind will do.
template <class TCarSkinDef>
class CarsSkin : public BaseGameModeSkin<TCarSkinDef> {
public:
    Ref<SceneObject> GetUnitTemplateInSlot(const AUnitSkinDefinition& unit) const override {
        const auto* car = dynamic_cast<const TCarSkinDef*>(&unit);
        return car ? car->Build->TemplateInSlot : nullptr;
    }
    Ref<SceneObject> GetUnitTemplateOnTrack(const AUnitSkinDefinition& unit) const override {
        const auto* car = dynamic_cast<const CarSkinDefinition*>(&unit);
        return car ? car->Build->TemplateOnTrack : nullptr;
    }
};

using GameModeSkin = CarsSkin<CarSkinDefinition>;
using NeonGameModeSkin = CarsSkin<NeonCarSkinDefinition>;
using TrucksGameModeSkin = CarsSkin<TruckSkinDefinition>;

// Planes are built on their body's views.
class PlaneGameModeSkin : public BaseGameModeSkin<PlaneSkinDefinition> {
public:
    Ref<SceneObject> GetUnitTemplateInSlot(const AUnitSkinDefinition& unit) const override;
    Ref<SceneObject> GetUnitTemplateOnTrack(const AUnitSkinDefinition& unit) const override;
};

// A mode in which one view shows every unit.
template <class TUnitSkinDef>
class SharedTemplateSkin : public BaseGameModeSkin<TUnitSkinDef> {
public:
    void Describe(Fields& f) override {
        BaseGameModeSkin<TUnitSkinDef>::Describe(f);
        f.Required("SharedUnitTemplate", _sharedUnitTemplate);
    }

    Ref<SceneObject> GetUnitTemplateInSlot(const AUnitSkinDefinition& unit) const override {
        return dynamic_cast<const TUnitSkinDef*>(&unit) ? _sharedUnitTemplate : nullptr;
    }

private:
    Ref<SceneObject> _sharedUnitTemplate;
};

using SportsGameModeSkin = SharedTemplateSkin<PuppetSkinDefinition>;
using BurgerGameModeSkin = SharedTemplateSkin<BurgerSkinDefinition>;

// A mode in which each unit names its own view.
template <class TUnitSkinDef>
class OwnTemplateSkin : public BaseGameModeSkin<TUnitSkinDef> {
public:
    Ref<SceneObject> GetUnitTemplateInSlot(const AUnitSkinDefinition& unit) const override {
        const auto* own = dynamic_cast<const TUnitSkinDef*>(&unit);
        return own ? own->Template : nullptr;
    }
};

using AnimalsGameModeSkin = OwnTemplateSkin<AnimalSkinDefinition>;

// Gems have hand-drawn pictures, and a new one lends its colour to the window that presents it.
class GemsGameModeSkin : public OwnTemplateSkin<GemSkinDefinition> {
public:
    void Describe(Fields& f) override;

    Ref<SceneObject> GetUnitBuildAnimTemplate(const AUnitSkinDefinition&) const override { return _buildAnimTemplate; }
    bool IsRequiresPrerendering() const override { return false; }
    void ReskinNewUnitDiscoveredWindow(const AUnitSkinDefinition& unit, const NewUnitBackdrop& backdrop) const override;
    void UnReskinNewUnitDiscoveredWindow(const NewUnitBackdrop& backdrop) const override;

private:
    Ref<SceneObject> _buildAnimTemplate;
};

}  // namespace game
