#pragma once

#include "framework/view/views/parent_view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CurrencyDisplay;
class GameMode;
struct RestartPrestigeRewardUnitAmountTuple;

// One line of the prestige window: so many units of one level, and the town tools that they are worth.
class PrestigeResetConversionEntryDisplay : public ParentViewBehaviour {
public:
    void Describe(Fields& f) override;

    // An anonymous line hides the unit's name, and shows only its silhouette.
    void Initialize(const Ref<GameMode>& mode, const RestartPrestigeRewardUnitAmountTuple& tuple, bool anonymous);
    // Does nothing before Initialize.
    void UpdateEntry(const RestartPrestigeRewardUnitAmountTuple& tuple, bool anonymous);

private:
    Ref<Image> _unitImage;
    Ref<Text> _unitLevelDisplay;
    Ref<Text> _unitNameDisplay;
    Ref<Text> _unitAmountDisplay;
    Ref<CurrencyDisplay> _unitConversionRateDisplay;
    Ref<GameMode> _gameMode;
};

}  // namespace game
