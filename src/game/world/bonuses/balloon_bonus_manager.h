#pragma once

#include <limits>

#include "game/model/modes/game_mode_behaviour.h"

namespace framework {
struct WindowReturnData;
}

namespace game {

class BalloonObjectController;

// Sends a balloon across the screen every so often, and grants its cargo to a player who taps it and takes the offer.
// None sets off while a window is open or the last cargo is still in use.
class BalloonBonusManager : public AGameModeBehaviour {
public:
    static constexpr float EarningsMultiplierSeconds = 60;
    static constexpr int NumGoldenBoxes = 4;
    static constexpr float MinInterval = 30;
    static constexpr float MaxInterval = 90;

    // Before the initialisation. A mode without a balloon gives none.
    void SetBalloon(const Ref<BalloonObjectController>& balloonObject) { _balloonObject = balloonObject; }

private:
    static constexpr float Parked = std::numeric_limits<float>::max();

    void Initialize() override;
    void ResetState() override;
    void Update() override;

    bool IsAnyBonusActive() const;
    void HideAndReschedule();
    void OnBalloonClicked();
    void OnWindowClosed(const WindowReturnData& data);

    Ref<BalloonObjectController> _balloonObject;
    float _timeRemainingToNextShow = Parked;
};

}  // namespace game
