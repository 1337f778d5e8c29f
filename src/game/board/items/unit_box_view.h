#pragma once

#include "game/board/items/box_controller.h"
#include "game/model/modes/game_mode_behaviour.h"

namespace game {

// A picture of the current mode's closed box of one quality, for buttons and windows.
class UnitBoxView : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnGameModeLinked() override;

    Ref<Image> _boxImage;
    int _quality = BoxQuality::Golden;
    bool _setNativeSize = false;
};

}  // namespace game
