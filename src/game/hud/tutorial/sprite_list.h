#pragma once

#include <memory>
#include <vector>

#include "engine/core/described.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

// Pictures that belong together, as one asset.
class SpriteList : public Described {
public:
    void Describe(Fields& f) override;

    std::vector<std::shared_ptr<Sprite>> Sprites;
};

}  // namespace game
