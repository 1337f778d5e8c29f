#pragma once

#include "game/model/economy/upgrade_types.h"
#include "game/model/modes/game_mode_definition.h"

namespace engine {
class Text;
}

namespace game {

class CurrencyDisplay;
class GameMode;

// One of the things that a player level brings. It switches itself off where the level brings none of that.
class LevelUpRewardDisplay : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    void Initialize(int level, GameMode& mode);

private:
    bool IsOffered(GameMode& mode) const;
    void DisplayReward(double amount);

    LevelUpRewardType _type = LevelUpRewardType::Coins;
    // The first for a currency, the second for anything else.
    Ref<CurrencyDisplay> _display;
    Ref<Text> _amount;
};

// The role of the currency in which that reward is paid; Undefined for one that is no currency.
GameModeCurrencyID CurrencyRoleOf(LevelUpRewardType type);

}  // namespace game
