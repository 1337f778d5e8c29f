/*
 * Passes the button's authored term to SpawnRefusal on each click.
 */
#include "game/hud/hints/show_hint_message_on_click.h"

#include "engine/core/fields.h"
#include "game/hud/hints/hint_messages_manager.h"

namespace game {

REGISTER_TYPE(ShowHintMessageOnClick);

void ShowHintMessageOnClick::Describe(Fields& f) {
    SingleButtonViewBehaviour::Describe(f);
    f.Required("TermToShow", _termToShow)("SpawnAt", _spawnAt);
}

void ShowHintMessageOnClick::OnButtonClicked() {
    // The chosen component also decides the canvas, so _spawnAt must lie under one as well.
    HintMessagesManager::SpawnRefusal(_termToShow.Term, _spawnAt ? static_cast<const Component&>(*_spawnAt) : *this);
}

}  // namespace game
