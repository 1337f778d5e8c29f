/*
 * Shows on the current board at which level the next slot opens. When a mode change begins, it
 * stops listening to the old economy and leaves the board; once the mode has changed, it listens
 * to the new economy and works out its state, as it does again when the level changes.
 */
#include "game/board/cells/next_slot_placeholder.h"

#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "game/board/cells/slot_manager.h"
#include "game/model/economy/economy.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(NextSlotPlaceholderVisual);
REGISTER_TYPE(NextSlotPlaceholder);

void NextSlotPlaceholderVisual::Describe(Fields& f) {
    f.Required("UnlockLevel", UnlockLevel);
}

// It listens for life: its object is inactive along with the board of a mode that has been left, and it should have its
// place in the grid before the screen shows.
void NextSlotPlaceholder::OnCreated() {
    GameMode::OnGameModeStartChanging.Add(this, &NextSlotPlaceholder::OnGameModeStartChanging);
    GameMode::OnGameModeChanged.Add(this, &NextSlotPlaceholder::OnGameModeChanged);
}

void NextSlotPlaceholder::OnGameModeChanged() {
    _economy = GameMode::Current()->Economy().get();
    _economy->SignalOnPlayerLevelReached.Add(this, &NextSlotPlaceholder::OnPlayerLevelReached);
    _economy->SignalOnPlayerLevelChanged.Add(this, &NextSlotPlaceholder::UpdateState);
    UpdateState();
}

void NextSlotPlaceholder::OnGameModeStartChanging() {
    StopListeningToEconomy();
    // SetActive asks the current mode for its board, so this must run before the new mode takes
    // over, or the old board would keep the slot.
    SetActive(false);
}

void NextSlotPlaceholder::StopListeningToEconomy() {
    // Empty before the first mode and after an earlier call.
    if (!_economy) return;
    _economy->SignalOnPlayerLevelReached.RemoveAll(this);
    _economy->SignalOnPlayerLevelChanged.RemoveAll(this);
    _economy = nullptr;
}

void NextSlotPlaceholder::UpdateState() {
    const Ref<GameMode> mode = GameMode::Current();
    const Ref<SceneObject> look = ShowLook(mode->GameModeSkin()->NextSlotPlaceholderTemplate);
    // Asks by the number of slots already there: with seven, for the level of the eighth.
    const int unlockLevel = _economy->GetNextSlotUnlockLvl(static_cast<int>(mode->SlotManager()->Slots().size()));
    // Without a look or a level above 0 there is nothing to announce, and the placeholder leaves
    // the board.
    if (!look || unlockLevel <= 0) return SetActive(false);

    look->GetComponent<NextSlotPlaceholderVisual>()->UnlockLevel->SetText(std::to_string(unlockLevel));
    SetActive(true);
}

}  // namespace game
