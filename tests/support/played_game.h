#pragma once

#include "support/driven_game.h"

namespace test {

// A driven game, with the moves that a player makes on the main screen. Cells are named by their index in `look`.
// Each move waits until its animation has settled, and throws if it cannot be made.
class PlayedGame : public DrivenGame {
protected:
    // Launches the game, skips the tutorial if it runs, and waits until the board can be played.
    void Start(std::vector<std::string> options = {});
    // The same, but leaves the tutorial running.
    void StartWithTutorial(std::vector<std::string> options = {});
    void SkipTutorial();
    void Restart();
    // Lays these values over the remote ones from the next start on, with no free boxes unless they say otherwise.
    void SetRemoteWithoutBoxes(Value::Map values = {});

    // The cells in a line: "2 1* . [1]" is a unit of level 2, one of level 1 on the track, an empty cell and a box.
    std::string Board();
    Value Cell(int index) { return Look()["cells"].AsList().at(index); }
    double Coins() { return Look()["wallet"]["Coins"].AsNumber(); }
    int BestUnit() { return static_cast<int>(Look()["bestUnit"].AsInteger()); }

    // Taps the buy button, whatever comes of it.
    void Buy(int times = 1);
    void DragCell(int from, int to);
    void SendToTrack(int cell);
    void Sell(int cell);
    // Recalls a unit, or opens a box.
    void TapCell(int cell);
    // Merges the highest pair, recalling it from the track if need be, and dismisses what that opens. False if there
    // is none.
    bool MergeAPair();
    // Closes the new car's window and any other, until the main screen is in front.
    void DismissWindows();

    // Plays as a keen player would: opens boxes, merges, keeps the best units on the track and buys what it can.
    void PlayUntil(const std::function<bool(const Value& look)>& done, std::string_view what, double maxSeconds = 1800);
    void PlayUntilUnitLevel(int level);
    void PlayUntilPlayerLevel(int level);

private:
    void DropOn(int cell, const Value& place);
    bool OpenABox();
    bool ImproveTrack();
    bool BuyIfPossible();

    std::vector<std::string> _options;
};

}  // namespace test
