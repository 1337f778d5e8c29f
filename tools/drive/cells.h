#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace drive {

// One gesture on the board. Cells are named by their index in a look.
struct BoardMove {
    enum class Kind { OpenBox, Merge, SendToTrack, Recall, Sell };

    Kind What;
    int Cell;
    // The cell that a merge drops on.
    int Target = 0;
};

struct CellContent {
    enum class Kind { Empty, Unit, Box };

    Kind What = Kind::Empty;
    // 0 in a box that holds no unit.
    int Level = 0;
    bool OnTrack = false;
};

// The board as a player sees it, and what a keen one would do about it.
struct Cells {
    std::vector<CellContent> All;
    int TrackPlaces = 0;
    // Every unit earns where it stands, and none is sent anywhere.
    bool EarnInCells = false;

    static Cells Read(const engine::Value& look);

    // "2 1* . [1]" is a unit of level 2, one of level 1 on the track, an empty cell and a box.
    std::string ToString() const;
    int CountEmpty() const;
    // The cells that hold units, the highest first.
    std::vector<int> Units() const;

    // Opens a box, or else merges, or else gets the best units on the track. Nothing if all that is done.
    std::optional<BoardMove> BestMove() const;
    // Merges the highest pair, or first recalls one of the two from the track.
    std::optional<BoardMove> MoveThatMerges() const;
    // Sells the lowest unit; there has to be one.
    BoardMove MoveThatMakesRoom() const;

private:
    std::optional<BoardMove> MoveThatImprovesTrack() const;
};

}  // namespace drive
