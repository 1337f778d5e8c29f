#pragma once

#include "game/board/hints/hand_manager.h"

namespace game {

// Shows a player who hesitates a good next move, over and over, until the screen is touched or the board changes.
class HelpHandManager : public AHandManager {
private:
    void Initialize() override;
    void ResetState() override;
    void Update() override;

    bool TrySuggestAction() override;
    void UpdateNextCheckTime() override;
};

}  // namespace game
