#pragma once

#include "drive/session.h"
#include "pace/play.h"

namespace game {
class TownDefinition;
}  // namespace game

namespace pace {

// The game without its screens, quick enough for months of play. The economy, the wallet, prestige, the towns' records
// and the live events' timer are the real ones. What the screens would do is done here: the board, the track's income,
// timed boxes, paying for levels, and building.
class PaperPlay : public IPlay {
public:
    // `mode` is the content key of a mode's definition; empty for the main one.
    explicit PaperPlay(drive::SessionOptions options, const std::string& mode = {});

    // Leaves the game until that time, and takes the offline earnings.
    void ComeBackAt(double seconds);

    double Seconds() const override { return _seconds; }
    Cells Board() override { return _board; }
    void Make(const BoardMove& move) override;
    void BuyUnits(int level, int count) override;
    void BuyUpgrade(UpgradeType type) override;
    void Prestige() override;
    void Build() override;
    void Idle(double seconds) override;

private:
    void Merge(int from, int onto);
    void PayPlayerLevels();
    void Put(drive::CellContent content);

    // Answers whether the town is complete.
    bool BuildIn(const TownDefinition& town);

    drive::Session _session;
    Cells _board;
    int _playerLevel = 1;
    double _seconds = 0;
    // What a unit out earns while the game runs, against its rate: players are paid again when their ball goes in.
    double _watchedFactor = 1;
    double _secondsSinceBox = 0;
    // When the last upgrade was bought: the next one soon after takes only a tap or two in the open shop.
    double _lastUpgradeAt = -1e9;
};

}  // namespace pace
