#pragma once

#include <vector>

#include "soak/life.h"

// What has to hold whatever is done to the game. Each check throws a Fault.
namespace soak {

// No amount, held or shown, is negative or not a number, and the track agrees with the board.
void CheckAmounts(const Value& look);

// No two texts or controls lie on each other, unless one is meant to, once what has just opened has settled.
void CheckOverlaps(Life& life);

// Leaves whatever is open, as a player would, and proves that the board answers a move.
void ReturnToBoard(Life& life);

// What the running game takes up.
struct Footprint {
    std::int64_t Objects = 0;
    // 0 under the address sanitizer, which keeps the heap itself and looks for leaks at the exit.
    std::int64_t HeapBytes = 0;

    static Footprint Measure();
};

// Follows the footprint through one life. Pools, windows and pictures are made on first use and then kept, so growth
// in steps is fine: only growth that goes on is a leak.
class GrowthWatch {
public:
    void Add(const Footprint& footprint);

private:
    bool KeepsGrowing(std::int64_t Footprint::* measure, std::int64_t noise) const;

    std::vector<Footprint> _history;
};

}  // namespace soak
