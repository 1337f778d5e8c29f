#pragma once

#include "game/prelude.h"

namespace game {

// Answers each click of the button on its object with a pulse and the current mode's click sound.
class PlayClickSFXOnClick : public Component {
public:
    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
};

}  // namespace game
