#pragma once

#include "support/driven_game.h"

namespace test {

// A driven game that starts on its board, and can be played up to the point that a test is about.
class PlayedGame : public DrivenGame {
protected:
    // Launches the game, skips the tutorial if it runs, and waits until the board can be played.
    void Start(std::vector<std::string> options = {});
    // The same, but leaves the tutorial running.
    void StartWithTutorial(std::vector<std::string> options = {});
    void Restart();
    // Lays these values over the remote ones from the next start on, with no free boxes unless they say otherwise.
    void SetRemoteWithoutBoxes(Value::Map values = {});

    // Plays as a keen player would: opens boxes, merges, keeps the best units on the track and buys what it can.
    void PlayUntil(const Condition& done, std::string_view what, double maxSeconds = 1800);
    void PlayUntilUnitLevel(int level);
    void PlayUntilPlayerLevel(int level);

private:
    std::vector<std::string> _options;
};

}  // namespace test
