/*
 * Composes a player's moves from the operator's looks, taps and drags, and waits in game time
 * after a move so that the next look sees its result. Make carries out a BoardMove that was
 * already chosen, while MergeAPair reads the board to find one and hands it to Make.
 */
#include "drive/player.h"

namespace drive {
namespace {

constexpr double SettleSeconds = 0.4;

}  // namespace

void Player::WaitForBoard() {
    WaitFor([](const Value& look) { return look["screen"] == "Main" && !look["cells"].IsNull(); }, "the board");
    Wait(1);
}

void Player::SkipTutorial() {
    const Value look = Look();
    // Behind a window it stays out of the way, and is skipped once that has been dismissed.
    if (look["tutorial"] == true && look["windows"].AsList().empty()) Tap("Tutorial/Stage/Skip");
}

void Player::Buy(int times) {
    for (int i = 0; i < times; ++i) Tap(BuyButton);
    Wait(SettleSeconds);
}

void Player::DropOn(int cell, const Value& place) {
    Drag(Cell(cell), place);
    Wait(SettleSeconds);
}

void Player::TapCell(int cell) {
    TapAt(Cell(cell));
    Wait(SettleSeconds);
}

void Player::Make(const BoardMove& move) {
    using enum BoardMove::Kind;
    switch (move.What) {
        case OpenBox:
        case Recall: return TapCell(move.Cell);
        case Merge: return DragCell(move.Cell, move.Target);
        // `using enum` hides the methods of the same name in this function, hence the qualified
        // calls.
        case SendToTrack: return Player::SendToTrack(move.Cell);
        case Sell:
            // A unit on the track is recalled by this tap first, and then dragged from its cell to
            // the bin.
            if (Cell(move.Cell)["onTrack"] == true) TapCell(move.Cell);
            return Player::Sell(move.Cell);
    }
}

bool Player::MergeAPair() {
    // With both units on the track it takes two recalls and then the merge, and the board is read
    // again before each move. Finding no move, even after a recall, answers false and leaves the
    // windows as they are.
    constexpr int TwoRecallsAndTheMerge = 3;
    for (int made = 0; made < TwoRecallsAndTheMerge; ++made) {
        const std::optional<BoardMove> move = Cells::Read(Look()).MoveThatMerges();
        if (!move) return false;
        Make(*move);
        if (move->What == BoardMove::Kind::Merge) break;
    }
    DismissWindows();
    return true;
}

void Player::Follow(const Value& hand) {
    if (hand["toX"].IsNull()) {
        TapAt(hand);
    } else {
        Drag(hand, Value::Map{{"x", hand["toX"]}, {"y", hand["toY"]}});
    }
    Wait(1);
}

void Player::FinishVideo(double seconds) {
    Wait(seconds);
    const Value windows = Look()["windows"];
    if (windows.AsList().empty() || windows.AsList().back() != Value("InjectedCrossPromo")) return;
    Tap("InjectedCrossPromo/Panel/CloseButton");
    Wait(1);
}

void Player::CloseWindows() {
    // The condition acts as well as tests: while a window is open, a look is followed by one press
    // of back.
    const auto pressBackUntilClear = [this](const Value& look) {
        if (look["windows"].AsList().empty()) return true;
        Do("back");
        return false;
    };
    WaitFor(pressBackUntilClear, "the windows to close");
}

void Player::DismissWindows() {
    // Windows go first, because SkipTutorial does nothing while one is open.
    CloseWindows();
    SkipTutorial();
}

}  // namespace drive
