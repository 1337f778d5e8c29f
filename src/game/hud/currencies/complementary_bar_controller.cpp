/*
 * Sets the starting state of a bar with two alternative displays: Start switches the currency item
 * off and the player's profile on, and both are required fields.
 */
#include "game/hud/currencies/complementary_bar_controller.h"

#include "engine/core/fields.h"
#include "game/hud/currencies/currency_overlay_item.h"
#include "game/hud/experience/player_progress_display.h"

namespace game {

REGISTER_TYPE(ComplementaryBarController);

void ComplementaryBarController::Describe(Fields& f) {
    f.Required("CurrencyItem", CurrencyItem).Required("PlayerProfile", PlayerProfile);
}

void ComplementaryBarController::Start() {
    CurrencyItem->Object().SetActive(false);
    PlayerProfile->Object().SetActive(true);
}

}  // namespace game
