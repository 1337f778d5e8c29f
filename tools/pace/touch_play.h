#pragma once

#include "drive/player.h"
#include "drive/session.h"
#include "engine/core/random.h"
#include "pace/play.h"

namespace pace {

// The whole game, played through the driver by touch alone.
class TouchPlay : public IPlay, private drive::Player {
public:
    // Ends with the board on the screen.
    explicit TouchPlay(drive::SessionOptions options);

    // Makes the gesture that the tutorial asks for next; false once that is over.
    bool FollowTutorial();

    double Seconds() const override { return Time::Real(); }
    Cells Board() override;
    void Make(const BoardMove& move) override;
    void BuyUnits(int level, int count) override;
    void BuyUpgrade(UpgradeType type) override;
    void Prestige() override;
    void Build() override;
    void Idle(double seconds) override { Wait(seconds); }

private:
    Value Do(const std::string& command) override;

    // Takes the moment that a person needs to find the next thing to touch.
    void Think();
    void Press(std::string_view control);
    // Looks at whatever has come up for a while, and closes it.
    void ClearTheWay();
    void ScrollShopTo(int level);

    drive::Session _session;
    Random _random;
};

}  // namespace pace
