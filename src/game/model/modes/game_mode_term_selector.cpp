/*
 * Picks the game mode's own wording when the override is switched on and set, and falls back to
 * the plain term when that wording is empty.
 */
#include "game/model/modes/game_mode_term_selector.h"

#include "engine/core/fields.h"

namespace game {

void GameModeTermSelector::Describe(Fields& f) {
    f("Term", _term)("OverrideByGameMode", OverrideByGameMode)("Override", _override);
}

Term GameModeTermSelector::Term() const {
    const engine::Term own = OverrideByGameMode && _override ? _override->CurrentTerm() : engine::Term();
    return own.IsEmpty() ? _term : own;
}

}  // namespace game
