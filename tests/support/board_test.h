#pragma once

#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "support/game_test.h"

namespace test {

// The whole game, with a board that the test lays out and reads as a line of cells:
//
//     "2 1* . free1 shop1 gold3 rate promo"
//
// That is a unit of level 2, one of level 1 on the track, an empty cell, and the boxes with the levels inside.
class BoardTest : public GameTest {
protected:
    // They would come as soon as a test lays the eighth unit.
    bool BringsOffersAndChests() const override { return false; }

    // Adds cells if need be. The units count as discovered, and so does the level above the best.
    void Lay(const std::string& cells);
    static std::string Board();
    // With this JSON object as the remote values from then on.
    void RestartWithRemote(const std::string& json);

    static GameMode& Mode() { return *GameMode::Current(); }
    static Ref<SlotController> Cell(int index) { return Mode().SlotManager()->GetSlotController(index); }
    // Drags with a finger, and lets the animations settle.
    void Drop(int cell, ScreenSpot target);
};

}  // namespace test
