#pragma once

#include <memory>

namespace game {

class AGameModeSkin;
class Economy;

// What the "NewUnitDiscovered" window is opened with.
struct NewUnitDiscoveredContext {
    int NewUnitLevel = 0;
    std::shared_ptr<AGameModeSkin> GameModeSkin;
    std::shared_ptr<game::Economy> Economy;
};

}  // namespace game
