#pragma once

#include "drive/cells.h"
#include "drive/operator.h"

namespace drive {

// The moves that a player makes on the main screen. Cells are named by their index in a look.
// Each move waits until its animation has settled.
class Player : public Operator {
public:
    static constexpr std::string_view BuyButton = "InstantBuyButton";

    void WaitForBoard();
    void SkipTutorial();

    // The cells in a line; see Cells::ToString.
    std::string Board() { return Cells::Read(Look()).ToString(); }
    Value Cell(int index) { return Look()["cells"].AsList().at(index); }
    double Coins() { return Look()["wallet"]["Coins"].AsNumber(); }
    int BestUnit() { return static_cast<int>(Look()["bestUnit"].AsInteger()); }

    // Taps the buy button, whatever comes of it.
    void Buy(int times = 1);
    void DragCell(int from, int to) { DropOn(from, Cell(to)); }
    void SendToTrack(int cell) { DropOn(cell, Look()["track"]); }
    void Sell(int cell) { DropOn(cell, Look()["bin"]); }
    // Recalls a unit, or opens a box.
    void TapCell(int cell);
    void Make(const BoardMove& move);
    // Merges the highest pair, recalling it from the track if need be, and dismisses what that opens. False if there
    // is none.
    bool MergeAPair();
    // Does what a hint hand shows; `hand` is that member of a look.
    void Follow(const Value& hand);

    // Lets the video that was just asked for play to its end, or closes the promotion of our other games that came in
    // its place once it may be closed. Either way the video's reward is due.
    void FinishVideo(double seconds);

    // Closes the new car's window and any other, until the screen is in front.
    void CloseWindows();
    // The same, and skips a tutorial that was waiting behind them.
    void DismissWindows();

private:
    void DropOn(int cell, const Value& place);
};

}  // namespace drive
