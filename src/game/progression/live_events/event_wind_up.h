#pragma once

#include "engine/core/routine.h"
#include "game/progression/live_events/event_data_so.h"

namespace game {

class GameModeDefinition;
class GameModeSaveData;

// The steps by which the event manager winds up an event that has ended.
class EventWindUp {
public:
    // Ends with the main mode current and no window open. A player in another mode is given a little time to finish
    // with the open windows; one in the main mode is never interrupted.
    static Routine ReturnToMainMode();

    static EventSummaryModel Summarize(const GameModeSaveData& progress);

    // Gives the currencies that the main mode does not share their starting amounts again.
    static void ResetOwnCurrencies(const GameModeDefinition& eventMode);
};

}  // namespace game
