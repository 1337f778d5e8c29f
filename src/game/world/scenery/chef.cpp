/*
 * Drives the animator and the kitchen sounds from two signals that are held from link to unlink. A
 * change in a recipe's state leads to a recount, which switches the loop and the animator flag
 * together; a spawned unit lends its sprite to the dish and triggers the toss.
 */
#include "game/world/scenery/chef.h"

#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "game/board/track/food/earning_area_food.h"
#include "game/board/track/unit_on_track.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(Chef);

void Chef::Describe(Fields& f) {
    AAutoGameModeBehaviour::Describe(f);
    f.Required("Animator", _animator)("CompletedFood", _completedFood);
}

void Chef::OnGameModeLinked() {
    _kitchen = GetGameMode()->EarningArea().As<EarningAreaFood>();
    // Without a food area nothing is subscribed, so the handlers can use _kitchen unchecked.
    if (!_kitchen) return;
    _kitchen->SignalOnUnitSpawned.Add(this, &Chef::OnUnitSpawned);
    EarningRecipe::SignalPreparingStateChanged.Add(this, &Chef::OnPreparingStateChanged);
}

void Chef::OnGameModeWillUnlink() {
    if (_kitchen) _kitchen->SignalOnUnitSpawned.RemoveAll(this);
    EarningRecipe::SignalPreparingStateChanged.RemoveAll(this);
    // Or the sizzling would go on in the next mode.
    SetPreparing(false);
}

void Chef::OnPreparingStateChanged(EarningRecipe&, bool) {
    // The signal serves all recipes, so the count decides: when one of two finishes, 1 is left and
    // the noise goes on.
    SetPreparing(_kitchen->GetNumPreparingRecipes() > 0);
}

void Chef::OnUnitSpawned(EarningUnit& unit) {
    const auto* dish = dynamic_cast<const UnitOnTrack*>(&unit);
    if (_completedFood && dish) _completedFood->SetSprite(dish->GetSprite());
    _animator->SetTrigger("UnitReady");
    Sound::Play(CurrentSounds().TossFood);
}

void Chef::SetPreparing(bool isPreparing) {
    // A repeated state ends here, so a second recipe does not start the loop again.
    if (std::exchange(_isPreparing, isPreparing) == isPreparing) return;
    if (isPreparing) {
        _preparingNoise.Start(CurrentSounds().PrepareFoodLoop);
    } else {
        _preparingNoise.Stop();
    }
    _animator->SetBool("IsPreparing", isPreparing);
}

}  // namespace game
