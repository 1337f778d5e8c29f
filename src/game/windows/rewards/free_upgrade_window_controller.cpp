/*
 * Compares a unit with the one offered in its place, and closes with the answer, the target slot
 * and the new level. Slot and level are stored on opening, because the answer comes later without
 * them.
 */
#include "game/windows/rewards/free_upgrade_window_controller.h"

#include "engine/core/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/skins/unit_skin_definition.h"

namespace game {

REGISTER_TYPE(FreeUpgradeWindowController);

void FreeUpgradeWindowController::UnitCard::Describe(Fields& f) {
    f.Required("Picture", Picture).Required("Name", Name).Required("Level", Level);
}

// Picture and name come from the skin of the mode passed in, not of the current one.
void FreeUpgradeWindowController::UnitCard::Show(const GameMode& mode, int level) const {
    const auto unit = mode.GameModeSkin()->GetUnitSkinByLevel(level);
    Picture->SetSprite(unit->SpriteFront());
    Name->SetText(unit->DisplayName.Translate());
    Level->SetText(std::to_string(level));
}

void FreeUpgradeWindowController::Describe(Fields& f) {
    ARewardOfferWindowController::Describe(f);
    f.Required("Current", _current).Required("Next", _next).Required("CloseButton", CloseButton);
    f.Required("VideoRewardButton", VideoRewardButton).Required("DiamondRewardButton", DiamondRewardButton);
}

void FreeUpgradeWindowController::PrepareToOpenWindow(const Payload& context) {
    const auto* offer = context.Find<FreeUpgradeContext>();
    if (!offer) return;
    _targetSlot = offer->TargetSlot;
    // The economy decides the offered level; it need not be the next one up.
    _nextLevel = offer->GameMode->Economy()->GetFreeUpgradeLvl(offer->Level);
    _current.Show(*offer->GameMode, offer->Level);
    _next.Show(*offer->GameMode, _nextLevel);
    // The button must carry the price before an answer comes, as WithAnswer reads GemsSpent from
    // it.
    DiamondRewardButton->SetDiamondCost(DiamondCost);
}

void FreeUpgradeWindowController::OnAnswer(OfferAnswer answer) {
    // Slot and level are filled in after a refusal too, so the opener must check the flag first.
    CloseWindow(FreeUpgradeResult{answer != OfferAnswer::Declined, _targetSlot, _nextLevel});
    TavrinGame::Trigger(WithAnswer(EventFreeUpgradeResult{.UnitLevel = _nextLevel}, answer));
}

}  // namespace game
