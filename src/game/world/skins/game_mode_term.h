#pragma once

#include "game/model/modes/game_mode_term_selector.h"

namespace game {

// A term that a mode's skin may override.
class GameModeTerm : public AGameModeTerm {
public:
    void Describe(Fields& f) override;

    Term CurrentTerm() const override;

    Term DefaultTerm;
    // Goes by the main mode's skin, whichever mode is played.
    bool SwitchByMainGameMode = false;
};

}  // namespace game
