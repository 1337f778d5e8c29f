#pragma once

#include "engine/core/described.h"
#include "game/prelude.h"

namespace engine {
class SceneObject;
}

namespace game {

// Finds the object of the current game mode that a tutorial step is about; empty if there is none. It looks every time:
// references are shared assets, and outlive boards and modes.
class TutorialReference : public Described {
public:
    virtual Ref<SceneObject> GetValue() const = 0;
};

// Where a unit is dropped to send it out.
class EarningAreaReference : public TutorialReference {
public:
    Ref<SceneObject> GetValue() const override;
};

class SlotReference : public TutorialReference {
public:
    int SlotIndex = 0;

    void Describe(Fields& f) override;
    Ref<SceneObject> GetValue() const override;
};

// The cell of a unit, wherever the player has put it.
class UnitSlotReference : public TutorialReference {
public:
    int Level = 1;
    bool OnTrack = false;
    // Which of the units that match, in board order.
    int Index = 0;

    void Describe(Fields& f) override;
    Ref<SceneObject> GetValue() const override;
};

// The first cell with a closed unit box.
class BoxSlotReference : public TutorialReference {
public:
    Ref<SceneObject> GetValue() const override;
};

// The first active component of a type.
template <class T>
class ATutorialTypeReference : public TutorialReference {
public:
    Ref<SceneObject> GetValue() const override;
};

class SkipTimeOnFreeBoxProgress;
class UnitInstantBuyController;

class InstantBoxButtonReference : public ATutorialTypeReference<SkipTimeOnFreeBoxProgress> {};
class UnitPurchaseButtonReference : public ATutorialTypeReference<UnitInstantBuyController> {};

}  // namespace game
