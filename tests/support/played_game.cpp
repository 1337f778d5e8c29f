/*
 * Plays the driven game on its own until a condition holds. A turn closes windows, checks the
 * condition and then takes the first action that applies: the best move, a move that makes room on
 * a full board, a purchase, or a wait.
 */
#include "support/played_game.h"

namespace test {

void PlayedGame::Start(std::vector<std::string> options) {
    StartWithTutorial(std::move(options));
    SkipTutorial();
}

void PlayedGame::StartWithTutorial(std::vector<std::string> options) {
    // Kept before the move below empties them, as Restart launches with the same options.
    _options = options;
    Launch(std::move(options));
    WaitForBoard();
}

void PlayedGame::Restart() {
    Quit();
    // Goes through Start, so the tutorial is skipped here even if the first launch left it
    // running.
    Start(_options);
}

void PlayedGame::SetRemoteWithoutBoxes(Value::Map values) {
    Value remote = std::move(values);
    if (!remote.Find("free_unit_box_frequency")) remote.Set("free_unit_box_frequency", "1000000");
    SetRemote(remote.AsMap());
}

void PlayedGame::PlayUntil(const Condition& done, std::string_view what, double maxSeconds) {
    // A turn takes about a second, be it a move or a wait.
    for (int turn = 0; turn < maxSeconds; ++turn) {
        DismissWindows();
        if (done(Look())) return;
        const drive::Cells cells = drive::Cells::Read(Look());
        if (const auto move = cells.BestMove()) {
            Make(*move);
        } else if (cells.CountEmpty() == 0) {
            Make(cells.MoveThatMakesRoom());
        } else if (CanTap(BuyButton)) {
            Buy();
        } else {
            Wait(1);
        }
    }
    throw std::runtime_error(fmt::format("Played in vain for {}; the board is {}", what, Board()));
}

void PlayedGame::PlayUntilUnitLevel(int level) {
    PlayUntil([=](const Value& look) { return look["bestUnit"].AsInteger() >= level; }, "a unit level");
}

void PlayedGame::PlayUntilPlayerLevel(int level) {
    PlayUntil([=](const Value& look) { return look["playerLevel"].AsInteger() >= level; }, "a player level");
}

}  // namespace test
