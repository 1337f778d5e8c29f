#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/math.h"
#include "engine/locale/term.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class AGameModeTerm;

// Assets with nothing in them: each stands for one colour or sprite that every mode may choose for itself.
class GameModeColorID : public Described {};
class GameModeSpriteID : public Described {};

// What one mode has chosen for such ids. Content writes it as a list of {Key, Value}.
template <class TKey, class TValue>
class GameModeElements {
public:
    struct Definition {
        void Describe(Fields& f);

        std::shared_ptr<TKey> Key;
        TValue Value;
    };

    // Nothing for an empty key, or one that the mode does not list.
    std::optional<TValue> Find(const std::shared_ptr<TKey>& key) const {
        const auto found = std::ranges::find(Definitions, key, &Definition::Key);
        if (!key || found == Definitions.end()) return std::nullopt;
        return found->Value;
    }

    std::vector<Definition> Definitions;
};

using GameModeColors = GameModeElements<GameModeColorID, Color>;
using GameModeSprites = GameModeElements<GameModeSpriteID, std::shared_ptr<Sprite>>;

// Texts that read differently in a mode.
class GameModeTermOverrides : public Described {
public:
    void Describe(Fields& f) override;

    std::optional<Term> GetOverrideFor(const AGameModeTerm& term) const;

private:
    struct GameModeTermOverride {
        void Describe(Fields& f);

        std::shared_ptr<AGameModeTerm> TermToOverride;
        Term Override;
    };

    std::vector<GameModeTermOverride> _overrides;
};

}  // namespace game
