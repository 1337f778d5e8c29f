#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "game/model/records/save_record.h"

namespace game {

// The saved form of whatever stands in a board cell. A change travels up as a save request: item, cell, board.
class ASlotItemSO : public Described {
public:
    Signal<> SignalRequestSave;

    void Save() const { SignalRequestSave.Dispatch(); }

protected:
    ASlotItemSO() = default;
};

class UnitSO : public ASlotItemSO {
public:
    int Level = 0;

    explicit UnitSO(int level = 0) : Level(level) {}
    void Describe(Fields& f) override;

    // The unit is out on the track.
    bool IsEarning() const { return _isEarning; }
    void SetIsEarning(bool isEarning);

private:
    bool _isEarning = false;
};

class UnitBoxSO : public ASlotItemSO {
public:
    std::int64_t TimeStamp = 0;
    // The level of the unit inside.
    int UnitLevel = 0;
    int BoxQuality = 0;

    explicit UnitBoxSO(int unitLevel = 0, int boxQuality = 0) : UnitLevel(unitLevel), BoxQuality(boxQuality) {}
    void Describe(Fields& f) override;
};

class RateBoxSO : public ASlotItemSO {};

class PromoCodeBoxSO : public ASlotItemSO {};

// Names a kind of slot item.
class SlotItemID {
public:
    static const SlotItemID Unit;
    static const SlotItemID UnitBox;
    static const SlotItemID RateAppBox;

    explicit SlotItemID(std::string id = {}) : _id(std::move(id)) {}
    void Describe(Fields& f);

    const std::string& ToString() const { return _id; }
    bool operator==(const SlotItemID&) const = default;

private:
    std::string _id;
};

// One saved board cell.
class SlotDataSO : public Described {
public:
    Signal<> SaveRequestSignal;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override { ListenToContent(); }

    // Null for an empty cell.
    const std::shared_ptr<ASlotItemSO>& Content() const { return _content; }
    void SetContent(std::shared_ptr<ASlotItemSO> content);

    void Save() { SaveRequestSignal.Dispatch(); }

private:
    void ListenToContent();

    std::shared_ptr<ASlotItemSO> _content;
};

// The saved board of one game mode.
class SlotsSO : public ASaveRecord {
public:
    // The cells in layout order.
    std::vector<std::shared_ptr<SlotDataSO>> Slots;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override;
    void WriteDefaults() override;

    // Golden boxes that wait for a free cell.
    int NumEnqueuedGoldCrates() const { return _numEnqueuedGoldCrates; }
    void SetNumEnqueuedGoldCrates(int count) { Store(_numEnqueuedGoldCrates, count); }

    // Appends empty cells until there is one at `index`.
    std::shared_ptr<SlotDataSO> GetOrCreateSlot(int index, bool allowSave);
    std::shared_ptr<SlotDataSO> AddSlot(bool save);

    void LinkSlotSignal(SlotDataSO& slot);
    void UnlinkSlotSignal(SlotDataSO& slot);

private:
    int _numEnqueuedGoldCrates = 0;
};

}  // namespace game
