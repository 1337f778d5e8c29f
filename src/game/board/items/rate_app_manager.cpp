/*
 * Answers newly discovered unit levels in the main mode by placing a rate box in the first free
 * cell. Nothing is remembered between discoveries: each one is tested afresh against the economy
 * and the board.
 */
#include "game/board/items/rate_app_manager.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/window_boxes.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(RateAppManager);

// One manager serves every mode in turn, so it sits out a live event and is still there when the main mode returns.
void RateAppManager::Initialize() {
    if (!GameMode::IsMainModeCurrent()) return;
    if (GetGameMode()->Economy()->RateAppFinished()) return DestroyComponent(1);
    TavrinGame::EventAggregator()->Register<EventNewUnitLevelDiscovered>(this, &RateAppManager::OnUnitLevelDiscovered);
}

void RateAppManager::ResetState() {
    TavrinGame::EventAggregator()->Unregister<EventNewUnitLevelDiscovered>(this,
                                                                           &RateAppManager::OnUnitLevelDiscovered);
}

void RateAppManager::OnUnitLevelDiscovered(const EventNewUnitLevelDiscovered& event) {
    GameMode& mode = *GetGameMode();
    // The event aggregator is shared, so the discovery may belong to another mode.
    if (event.GameMode != mode.Definition()) return;
    // With a threshold of 8, level 7 is ignored while 8, 9 and later ones pass. The rating is
    // tested again because it may have been finished since the listener was registered.
    if (event.UnitLevel < mode.Economy()->RateAppUnitLevel() || mode.Economy()->RateAppFinished()) return;

    const SlotManager& board = *mode.SlotManager();
    const auto holdsRateBox = [](const Ref<SlotController>& slot) {
        return bool(slot->ContentAs<RateBoxController>());
    };
    // This keeps the board to one rate box at a time.
    if (std::ranges::any_of(board.Slots(), holdsRateBox)) return;
    // On a full board nothing is queued; the next discovery gets another chance.
    if (const Ref<SlotController> slot = board.GetFirstUnoccupiedSlot()) {
        mode.SlotContentManager()->SpawnItemInSlot(std::make_shared<RateBoxSO>(), *slot);
    }
}

}  // namespace game
