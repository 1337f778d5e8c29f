#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/modes/game_mode_definition.h"

namespace game {

struct EventButtonSkin;

// One live event: a game mode of its own that runs for a few days.
class EventDefinition : public Described {
public:
    std::shared_ptr<game::GameModeDefinition> GameModeDefinition;
    // Several events may share a mode's rules; the skin is what tells them apart.
    std::shared_ptr<AGameModeSkin> GameModeSkin;
    int ProbabilityWeight = 100;
    // Paid when the event's summary is closed.
    int RewardDiamonds = 30;

    void Describe(Fields& f) override;

    // Also the prefix of the event's save files.
    const std::string& EventID() const;
    std::shared_ptr<Sprite> TitleSprite() const;
    const EventButtonSkin& ButtonSkin() const;

    // Dresses the game mode for this event.
    void ApplySkin() const { GameModeDefinition->GameModeSkin = GameModeSkin; }
};

// The main game mode, and the events that take turns beside it.
class EventDefinitions : public Described {
public:
    std::shared_ptr<GameModeDefinition> MainGameMode;
    std::vector<std::shared_ptr<EventDefinition>> Events;

    void Describe(Fields& f) override;
    void Check() const override;
};

}  // namespace game
