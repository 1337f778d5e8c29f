#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/board/track/earning_area.h"
#include "game/board/track/food/earning_recipe.h"

namespace game {

// A kitchen conveyor. Each board unit that is out has a recipe, whose dishes ride the belt once and are then paid.
class EarningAreaFood : public AEarningArea {
public:
    // The least time between two dishes.
    static constexpr float SpawnInterval = 1.0f / 3;

    void Describe(Fields& f) override;

    // These two count recipes, wherever their dishes are.
    int GetNumberOfUnitsOnRoad() const override;
    double GetRawEarningsPerSec() const override;
    int GetNumPreparingRecipes() const;

    // A dish has been put on the conveyor.
    Signal<EarningUnit&> SignalOnUnitSpawned;

private:
    struct Dish {
        Ref<EarningUnit> Unit;
        // Empty once the recipe has been cleared and dropped.
        Ref<EarningRecipe> Recipe;
    };

    void Initialize() override;
    void SimulateStep(float timeStep) override;
    void ClearUnitsOnTrack() override;
    void SetTurboTrailsActive(bool isSpeedBoostActive) override;
    void OnUnitEarningStateChanged(SlotUnitController& unit, bool isEarning, bool isOnLoad) override;
    void OnUnitReachedFinish(EarningUnit& unit) override;

    Ref<EarningRecipe> FindRecipe(const SlotUnitController& unit) const;
    void StartRecipe(SlotUnitController& unit, bool isOnLoad);
    void StopRecipe(EarningRecipe& recipe);
    void RestoreDishOnItsWay(EarningRecipe& recipe);
    void EnqueueSpawn(EarningRecipe& recipe);
    Ref<EarningUnit> SendNextDish();

    float _startingPosition = 0.12f;

    std::vector<std::unique_ptr<EarningRecipe>> _earningRecipes;
    std::vector<Dish> _spawnedUnits;
    std::deque<Ref<EarningRecipe>> _enqueuedSpawns;
    float _spawnCooldown = 0;
    // While a saved conveyor is restored: the seconds that the hindmost dish has travelled.
    float _lastRandomizedOffset = 0;
};

}  // namespace game
