#pragma once

#include "game/hud/experience/level_up_pop_up.h"
#include "game/hud/windows/window_controller_extended.h"

namespace game {

// Shows a level and what it brings, given a LevelUpContext. It pays nothing.
class LevelUpWindowController : public WindowControllerExtended, public LevelUpSummary {
public:
    void Describe(Fields& f) override;

private:
    void PrepareToOpenWindow(const Payload& context) override;
};

}  // namespace game
