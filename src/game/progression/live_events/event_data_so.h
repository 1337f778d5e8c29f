#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/numbers/sdouble.h"
#include "game/model/records/save_record.h"

namespace game {

class EventDefinition;

// What the player achieved in an event; the context of the event-over window.
struct EventSummaryModel {
    // Not saved.
    std::shared_ptr<game::EventDefinition> EventDefinition;
    int MaxCarLevel = 0;
    int MaxCarLevelCount = 0;
    int ProfileLevel = 0;
    SDouble TotalEarnings;
    int EarningsUpgradeLvl = 0;
    int DiscountUpgradeLvl = 0;

    void Describe(Fields& f);
};

// An event that has ended but has not been paid for yet.
struct PendingEventFinish {
    std::string EventID;
    // Taken before the event's progress is wiped, since it cannot be taken afterwards.
    std::optional<EventSummaryModel> Summary{};

    void Describe(Fields& f);
};

// Where the rotation of live events stands.
class EventDataSO : public ASaveRecord {
public:
    using ID = std::optional<std::string>;

    void Describe(Fields& f) override;
    void WriteDefaults() override { TakeFieldsOf(EventDataSO()); }

    const ID& CurrentEventID() const { return _currentEventID; }
    void SetCurrentEventID(ID id) { Store(_currentEventID, std::move(id)); }
    const ID& NextEventID() const { return _nextEventID; }
    void SetNextEventID(ID id) { Store(_nextEventID, std::move(id)); }
    // The one most recently started.
    const ID& LastEventID() const { return _lastEventID; }
    void SetLastEventID(ID id) { Store(_lastEventID, std::move(id)); }

    const std::optional<PendingEventFinish>& PendingFinish() const { return _pendingFinish; }
    void SetPendingFinish(std::optional<PendingEventFinish> finish) { Store(_pendingFinish, std::move(finish)); }

    // How many choices have been made, in all and of one event.
    int EventCounter() const { return _eventCounter; }
    int TimesChosen(const std::string& id) const;
    void RecordChoice(const std::string& id);

private:
    ID _currentEventID;
    ID _nextEventID;
    ID _lastEventID;
    int _eventCounter = 0;
    std::map<std::string, int> _countEventChosen;
    std::optional<PendingEventFinish> _pendingFinish;
};

}  // namespace game
