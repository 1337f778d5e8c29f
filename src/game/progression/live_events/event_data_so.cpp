/*
 * Names the fields that the event rotation keeps in its save, and counts how often each event has
 * been chosen. The names are the keys of the saved values, so renaming one cuts it off from
 * existing saves.
 */
#include "game/progression/live_events/event_data_so.h"

#include "engine/core/fields.h"

namespace game {

// Leaves out the EventDefinition pointer, which FinishEvent sets on its summary before showing it.
void EventSummaryModel::Describe(Fields& f) {
    f("MaxCarLevel", MaxCarLevel)("MaxCarLevelCount", MaxCarLevelCount)("ProfileLevel", ProfileLevel);
    f("TotalEarnings", TotalEarnings);
    f("EarningsUpgradeLvl", EarningsUpgradeLvl)("DiscountUpgradeLvl", DiscountUpgradeLvl);
}

void PendingEventFinish::Describe(Fields& f) {
    f("EventID", EventID)("Summary", Summary);
}

void EventDataSO::Describe(Fields& f) {
    f("_currentEventID", _currentEventID)("_nextEventID", _nextEventID)("_lastEventID", _lastEventID);
    f("_eventCounter", _eventCounter)("_countEventChosen", _countEventChosen)("_pendingFinish", _pendingFinish);
}

int EventDataSO::TimesChosen(const std::string& id) const {
    // A lookup with find adds no entry for an event that was never chosen.
    const auto found = _countEventChosen.find(id);
    return found != _countEventChosen.end() ? found->second : 0;
}

void EventDataSO::RecordChoice(const std::string& id) {
    // An id that is new to the map is inserted with 0, so its first choice makes it 1.
    ++_countEventChosen[id];
    Store(_eventCounter, _eventCounter + 1);
}

}  // namespace game
