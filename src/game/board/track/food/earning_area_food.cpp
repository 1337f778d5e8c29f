/*
 * Keeps a recipe for each board unit that is out, and moves the dishes that the recipes send along
 * the belt. In a step the recipes tick first, and one that has finished preparing joins the queue;
 * when the cooldown is over, the front of the queue becomes a dish. A dish that arrives is paid,
 * goes back to the pool and is reported to its recipe, which then prepares the next. The recipes
 * are owned by _earningRecipes; the queue and the dishes hold references that become empty when a
 * recipe is destroyed.
 */
#include "game/board/track/food/earning_area_food.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/track/food/food_unit_on_track.h"
#include "game/model/economy/economy.h"

namespace game {

REGISTER_TYPE(EarningAreaFood);

void EarningAreaFood::Describe(Fields& f) {
    AEarningArea::Describe(f);
    f("StartingPosition", _startingPosition);
}

void EarningAreaFood::Initialize() {
    AEarningArea::Initialize();
    // Restored dishes are laid out from the far end of the belt backwards, so this begins at 8 -
    // 1/3, about 7.67 seconds.
    _lastRandomizedOffset = FoodUnitOnTrack::BeltSeconds - SpawnInterval;
}

int EarningAreaFood::GetNumberOfUnitsOnRoad() const {
    return static_cast<int>(std::ranges::count_if(_earningRecipes, &EarningRecipe::IsEarning));
}

double EarningAreaFood::GetRawEarningsPerSec() const {
    double sum = 0;
    for (const auto& recipe : _earningRecipes) {
        if (recipe->IsEarning()) sum += recipe->EarningsPerSec();
    }
    return sum;
}

int EarningAreaFood::GetNumPreparingRecipes() const {
    return static_cast<int>(std::ranges::count_if(_earningRecipes, &EarningRecipe::IsPreparing));
}

void EarningAreaFood::SimulateStep(float timeStep) {
    for (const auto& recipe : _earningRecipes) recipe->Tick(timeStep);
    // Backwards, because a dish that arrives leaves the list.
    for (std::size_t i = _spawnedUnits.size(); i-- > 0;) _spawnedUnits[i].Unit->Simulate(timeStep);

    _spawnCooldown = std::max(0.0f, _spawnCooldown - timeStep);
    // At most one dish leaves per step. The cooldown restarts when a dish is really sent, so a
    // queue entry that turns out to be stopped costs just this step.
    if (_spawnCooldown == 0) SendNextDish();

    // A recipe that is switched off while its dish is riding is still active, and stays here until
    // the dish has arrived.
    std::erase_if(_earningRecipes, [](const auto& recipe) { return !recipe->IsEarning() && !recipe->IsActive(); });
}

void EarningAreaFood::ClearUnitsOnTrack() {
    for (const auto& recipe : _earningRecipes) recipe->Clear();
    // The list is emptied before the first unit is despawned, so nothing that this sets off can
    // find a dish that is already gone.
    for (const Dish& dish : std::exchange(_spawnedUnits, {})) DespawnUnit(*dish.Unit);
    _earningRecipes.clear();
    _enqueuedSpawns.clear();
}

void EarningAreaFood::SetTurboTrailsActive(bool isSpeedBoostActive) {
    for (const Dish& dish : _spawnedUnits) dish.Unit->SetTurboActive(isSpeedBoostActive);
}

void EarningAreaFood::OnUnitEarningStateChanged(SlotUnitController& unit, bool isEarning, bool isOnLoad) {
    const Ref<EarningRecipe> recipe = FindRecipe(unit);
    if (!recipe) {
        if (isEarning) StartRecipe(unit, isOnLoad);
    } else if (isEarning) {
        // A unit sent out again while its old dish is still riding takes up the same recipe, so it
        // never has two dishes on the belt.
        recipe->SetEarning(true);
    } else {
        StopRecipe(*recipe);
    }
    OnEarningsPerSecondChanged.Dispatch();
}

void EarningAreaFood::OnUnitReachedFinish(EarningUnit& unit) {
    const auto found = std::ranges::find(_spawnedUnits, &unit, [](const Dish& dish) { return dish.Unit.Get(); });
    if (found == _spawnedUnits.end()) return;
    const Ref<EarningRecipe> recipe = found->Recipe;
    // With its entry gone, a dish is not paid twice, even if one long step carries it past the end
    // more than once. The recipe was copied out first, because it is needed after the erase.
    _spawnedUnits.erase(found);

    AEarningArea::OnUnitReachedFinish(unit);
    DespawnUnit(unit);
    if (recipe) recipe->OnTrackUnitDespawned();
}

Ref<EarningRecipe> EarningAreaFood::FindRecipe(const SlotUnitController& unit) const {
    for (const auto& recipe : _earningRecipes) {
        if (recipe->SlotUnit().Get() == &unit) return recipe.get();
    }
    return nullptr;
}

void EarningAreaFood::StartRecipe(SlotUnitController& unit, bool isOnLoad) {
    const double earnings = GetGameMode()->Economy()->GetUnitEarnings(unit.Level());
    const Callback<void(EarningRecipe&)> enqueue{this, &EarningAreaFood::EnqueueSpawn};
    EarningRecipe& recipe = *_earningRecipes.emplace_back(std::make_unique<EarningRecipe>(unit, earnings, enqueue));
    recipe.SetEarning(true);
    // Dishes are restored while there is room behind the hindmost one; further recipes simply
    // begin by preparing.
    if (isOnLoad && _lastRandomizedOffset > _startingPosition + SpawnInterval) RestoreDishOnItsWay(recipe);
}

// A recipe that is preparing becomes inactive within SetEarning. One whose dish is riding is left
// alone until the dish arrives.
void EarningAreaFood::StopRecipe(EarningRecipe& recipe) {
    recipe.SetEarning(false);
    const auto isThisOne = [&](const Ref<EarningRecipe>& queued) { return queued.Get() == &recipe; };
    // No dish will arrive to end the wait of a recipe that is taken out of the queue.
    if (std::erase_if(_enqueuedSpawns, isThisOne) > 0) recipe.GoToState(recipe.InactiveState);
}

// Each restored dish lies one or two spawn intervals behind the one before.
void EarningAreaFood::RestoreDishOnItsWay(EarningRecipe& recipe) {
    // With the default start, the first dish gets between 7 and about 7.33 seconds of travel. The
    // check in StartRecipe keeps the upper bound above the lower one.
    const float earliest = std::max(_startingPosition, _lastRandomizedOffset - 2 * SpawnInterval);
    _lastRandomizedOffset = Random::Shared().Range(earliest, _lastRandomizedOffset - SpawnInterval);

    recipe.GoToState(recipe.OnTrackState);
    if (const Ref<EarningUnit> dish = SendNextDish()) {
        if (const auto animator = dish->GetComponent<Animator>()) animator->SetTrigger("Skip");
        dish->Simulate(_lastRandomizedOffset);
    }
    // This matters when the dish has already passed the end, as with 0.12 + 7.2 / 8 = 1.02: its
    // recipe is preparing again, and the long tick completes that too. A recipe whose dish is
    // still riding ignores it.
    recipe.Tick(_lastRandomizedOffset);
}

void EarningAreaFood::EnqueueSpawn(EarningRecipe& recipe) {
    const Ref<EarningRecipe> entry = &recipe;
    if (std::ranges::find(_enqueuedSpawns, entry) == _enqueuedSpawns.end()) _enqueuedSpawns.push_back(entry);
}

Ref<EarningUnit> EarningAreaFood::SendNextDish() {
    if (_enqueuedSpawns.empty()) return nullptr;
    const Ref<EarningRecipe> recipe = _enqueuedSpawns.front();
    _enqueuedSpawns.pop_front();
    // The recipe may have been destroyed or switched off since it was queued; its place is then
    // used up without a dish.
    if (!recipe || !recipe->IsEarning()) return nullptr;

    const Ref<EarningUnit> dish = SpawnUnit(*recipe->SlotUnit(), _startingPosition, false);
    _spawnedUnits.push_back({dish, recipe});
    _spawnCooldown = SpawnInterval;
    SignalOnUnitSpawned.Dispatch(*dish);
    return dish;
}

}  // namespace game
