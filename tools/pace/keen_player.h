#pragma once

#include "pace/diary.h"
#include "pace/play.h"

namespace pace {

// The player that the game is tuned for: merges all it can, keeps its best units on the track, buys the units and
// upgrades that are the best value, takes a prestige that is worth it and builds. It watches no video, spends no
// diamonds and leaves the workshop and automatic merging alone.
class KeenPlayer {
public:
    // What the player does with coins that nothing it would buy anyway wants.
    enum class SpareCoins { IntoUpgrades, Kept };

    explicit KeenPlayer(IPlay& play, SpareCoins spare = SpareCoins::IntoUpgrades) : _play(play), _spare(spare) {}

    // Does the one most useful thing, or else waits a moment.
    void TakeTurn();
    // Finishes what it has begun, so that the best units are on the track during the absence.
    void PrepareToLeave();
    // Notes what is new in the game; each turn does so by itself.
    void KeepDiary();
    const Diary& GetDiary() const { return _diary; }

private:
    bool TryToPlay();
    bool TryToBuild();
    bool TryToPrestige(const Cells& board);
    bool TryToBuy(const Cells& board);
    bool AreCoinsIdle(const Cells& board) const;

    IPlay& _play;
    SpareCoins _spare;
    Diary _diary;
    double _waited = 0;
    // Tools that the towns had no use for at the last visit.
    double _spareTools = 0;
};

}  // namespace pace
