#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace framework {

// Writes the game's version into the label on its own object, in full: "v_1.2.3.05".
class GameVersionTextController : public Component {
private:
    void Start() override;
};

// The same in the form meant for players: "v.1.04.12".
class GameVersionLabelController : public Component {
private:
    void Start() override;
};

}  // namespace framework
