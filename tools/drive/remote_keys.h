#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"

namespace drive {

struct RemoteKey {
    std::string Name;
    // A sound value that has every member its reader knows.
    engine::Value Example;
    // Part of the path of the controls that lead to where the value is used, if that is not the board.
    std::string Controls = {};
};

// Every remote key that the game reads. A driven game logs an error when it asks for any other, so that a new key
// cannot escape tavrin-soak, which spoils these examples in every way it knows.
const std::vector<RemoteKey>& RemoteKeys();

}  // namespace drive
