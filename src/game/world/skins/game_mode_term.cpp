/*
 * Picks the wording of a term from the skin of the current or the main mode, falling back on the
 * default text.
 */
#include "game/world/skins/game_mode_term.h"

#include "engine/core/fields.h"
#include "game/model/modes/game_mode.h"
#include "game/world/skins/current_skin.h"

namespace game {

REGISTER_TYPE(GameModeTerm);

void GameModeTerm::Describe(Fields& f) {
    f.Required("DefaultTerm", DefaultTerm)("SwitchByMainGameMode", SwitchByMainGameMode);
}

Term GameModeTerm::CurrentTerm() const {
    // Without a main mode the current skin decides, but a main mode without a skin gives the
    // default text.
    const std::shared_ptr<GameModeDefinition> main = SwitchByMainGameMode ? GameMode::Main() : nullptr;
    const std::shared_ptr<AGameModeSkin> skin = main ? main->GameModeSkin : CurrentSkin();
    return skin ? skin->GetTermOverride(*this).value_or(DefaultTerm) : DefaultTerm;
}

}  // namespace game
