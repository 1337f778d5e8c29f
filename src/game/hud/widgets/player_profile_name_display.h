#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

// Keeps a label showing the player's name.
class PlayerProfileNameDisplay : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowName();

    Ref<Text> _playerName;
};

}  // namespace game
