#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

// Gold bars are a retired currency: this trades any that an old save holds for town tools, and removes its object.
class ConvertGoldBarsToTools : public Component {
public:
    static constexpr double ConversionRate = 0.05;
    static constexpr double MaxTools = 300;

private:
    void Start() override { StartRoutine(Convert()); }
    Routine Convert();
};

}  // namespace game
