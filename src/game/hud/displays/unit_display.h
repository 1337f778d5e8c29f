#pragma once

#include <string>

#include "game/model/modes/game_mode_behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A unit's picture and level, as the current mode draws it.
class UnitDisplay : public AAutoGameModeBehaviour {
public:
    void Describe(Fields& f) override;

    void DisplayUnit(int level);

    Ref<Image> UnitImage;
    Ref<Text> LevelNumber;
    std::string LevelPrefix = "Lv.";
};

// Follows the highest unit level of the run.
class LastDiscoveredUnitDisplay : public UnitDisplay {
protected:
    virtual void ShowFor(int lastDiscovered) { DisplayUnit(lastDiscovered); }

private:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;
    void Refresh();
};

// Shows the unit some levels above that. It keeps what it shows rather than give away the mode's last unit.
class OffsetUnitDisplay : public LastDiscoveredUnitDisplay {
public:
    void Describe(Fields& f) override;

    int LevelOffset = 1;

private:
    void ShowFor(int lastDiscovered) override;
};

}  // namespace game
