#pragma once

#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Text;
}

namespace game {

// A label with what the track earns each second, boosts included: "1,235K/s".
class EarningsPerSecDisplay : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void UpdateText();

    Ref<Text> _earningsDisplayText;
    Ref<ABaseEarningArea> _area;
};

}  // namespace game
