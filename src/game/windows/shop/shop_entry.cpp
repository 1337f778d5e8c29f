/*
 * Ties a row to its game mode and economy, and passes its being enabled or disabled on to the
 * poolable components in it.
 */
#include "game/windows/shop/shop_entry.h"

#include "engine/scene/pool.h"
#include "game/model/modes/game_mode.h"

namespace game {

void ShopEntryCell::LinkGameMode(const Ref<game::GameMode>& gameMode) {
    GameMode = gameMode;
    Economy = gameMode->Economy();
}

void ShopEntryCell::OnEnable() {
    // Inactive ones count too, since a row may have hidden its button.
    for (const Ref<IPoolable>& button : GetComponentsInChildren<IPoolable>(Inactive::Include)) button->OnSpawned();
}

void ShopEntryCell::OnDisable() {
    for (const Ref<IPoolable>& button : GetComponentsInChildren<IPoolable>(Inactive::Include)) button->OnDespawned();
}

}  // namespace game
