/*
 * Describes the lists in which a mode gives its own colours, sprites and texts, and finds the text
 * that replaces a term.
 */
#include "game/world/skins/game_mode_elements.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/model/modes/game_mode_term_selector.h"

namespace game {

REGISTER_TYPE(GameModeColorID);
REGISTER_TYPE(GameModeSpriteID);
REGISTER_TYPE(GameModeTermOverrides);

template <class TKey, class TValue>
void GameModeElements<TKey, TValue>::Definition::Describe(Fields& f) {
    f("Key", Key)("Value", Value);
}

// Describe is defined in this file, so other files can link only to the kinds of list instantiated
// here.
template class GameModeElements<GameModeColorID, Color>;
template class GameModeElements<GameModeSpriteID, std::shared_ptr<Sprite>>;

void GameModeTermOverrides::GameModeTermOverride::Describe(Fields& f) {
    f.Required("TermToOverride", TermToOverride).Required("Override", Override);
}

void GameModeTermOverrides::Describe(Fields& f) {
    f("Overrides", _overrides);
}

// Compares addresses, so a different term with the same content does not match; of two entries for
// one term the first wins.
std::optional<Term> GameModeTermOverrides::GetOverrideFor(const AGameModeTerm& term) const {
    for (const GameModeTermOverride& entry : _overrides) {
        if (entry.TermToOverride.get() == &term) return entry.Override;
    }
    return std::nullopt;
}

}  // namespace game
