// Ties a game mode to the rest of the game. This is the only file of the model that includes its sibling folders.

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "game/model/economy/economy_definition.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/progression/live_events/event_manager.h"

namespace game {

REGISTER_TYPE(GameModeDefinition);

void GameModeDefinition::Describe(Fields& f) {
    f("PrimaryCurrency", PrimaryCurrency)("RareCurrency", RareCurrency)("UpgradeCurrency", UpgradeCurrency);
    f.Required("EconomyDefinition", EconomyDefinition);
}

std::string GameModeDefinition::GameModePrefix() const {
    if (GameMode::Main().get() == this) return GameModeSaveData::MainPrefix;
    throw std::logic_error("[GameModeDefinition] A mode other than the main one needs a skin to name its saves");
}

std::shared_ptr<GameModeDefinition> GameMode::Main() {
    const Ref<EventManager> events = EventManager::Instance();
    return events ? events->MainGameMode() : nullptr;
}

void GameMode::Describe(Fields& f) {
    f.Required("Definition", _gameModeDefinition);
    f("MainCanvas", _mainCanvas)("OverlayCanvas", _overlayCanvas);
}

}  // namespace game
