#pragma once

#include <memory>

#include "engine/scene/pool.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class AUnitSkinDefinition;
class SlotController;
class SlotUnitController;

// The show of a merge: two pictures of the old unit come together, and the new one bursts out. The new unit already
// stands in the cell, hidden until the clip calls ShowNewCar.
class SlotUnitMergeAnim : public Component, public IPoolable {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void Initialize(const AUnitSkinDefinition& oldUnitSkin, std::shared_ptr<AUnitSkinDefinition> newUnitSkin,
                    SlotController& parentSlot, const Ref<SlotUnitController>& newUnit);

    void OnSpawned() override {}
    void OnDespawned() override;

private:
    void ShowNewCar();
    void ShowXP();
    void Finish();
    void OnSlotDragStart(SlotController& slot);
    void OnNewUnitDespawned() { ForgetNewUnit(); }
    void ForgetNewUnit();

    Ref<Image> _unit1;
    Ref<Image> _unit2;
    Ref<Animator> _animator;

    Ref<SlotController> _parentSlot;
    Ref<SlotUnitController> _newUnit;
    std::shared_ptr<AUnitSkinDefinition> _newUnitSkin;
};

}  // namespace game
