#pragma once

#include <memory>
#include <string>

#include "engine/core/described.h"
#include "engine/locale/term.h"
#include "game/prelude.h"

namespace game {

// A term that each game mode may word in its own way.
class AGameModeTerm : public Described {
public:
    // Empty when the current mode has none.
    virtual engine::Term CurrentTerm() const = 0;
};

// A term, and optionally the game mode's own in its place.
class GameModeTermSelector {
public:
    bool OverrideByGameMode = false;

    void Describe(Fields& f);

    engine::Term Term() const;
    std::string GetTranslation() const { return Term().Translate(); }

private:
    engine::Term _term;
    std::shared_ptr<AGameModeTerm> _override;
};

}  // namespace game
