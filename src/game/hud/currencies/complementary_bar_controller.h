#pragma once

#include "game/prelude.h"

namespace game {

class CurrencyOverlayItem;
class PlayerProgressDisplay;

// A second bar that has room for a currency or for the player's level, and starts with the level.
class ComplementaryBarController : public Component {
public:
    void Describe(Fields& f) override;

    Ref<CurrencyOverlayItem> CurrencyItem;
    Ref<PlayerProgressDisplay> PlayerProfile;

private:
    void Start() override;
};

}  // namespace game
