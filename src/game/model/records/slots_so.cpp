/*
 * Keeps a mode's board as cells that may each hold an item, and carries changes upwards: an item's
 * save request reaches its cell, the cell's reaches the board, and the board marks itself changed.
 * These links are signal subscriptions and not saved fields, so they are made again once the
 * fields have been read, and whenever a cell or its content is put in place.
 */
#include "game/model/records/slots_so.h"

#include <stdexcept>

#include "engine/core/fields.h"
#include "framework/core/saves/json_serializer.h"

namespace game {

REGISTER_JSON_TYPE(UnitSO, "Unit");
REGISTER_JSON_TYPE(UnitBoxSO, "Box");
REGISTER_JSON_TYPE(RateBoxSO, "RateBox");
REGISTER_JSON_TYPE(PromoCodeBoxSO, "PromoCodeBox");

void UnitSO::Describe(Fields& f) {
    f("Lvl", Level)("InUse", _isEarning);
}

void UnitSO::SetIsEarning(bool isEarning) {
    _isEarning = isEarning;
    Save();
}

void UnitBoxSO::Describe(Fields& f) {
    f("Time", TimeStamp)("Lvl", UnitLevel)("Q", BoxQuality);
}

const SlotItemID SlotItemID::Unit{"Unit"};
const SlotItemID SlotItemID::UnitBox{"UnitBox"};
const SlotItemID SlotItemID::RateAppBox{"RateAppBox"};

void SlotItemID::Describe(Fields& f) {
    f("ID", _id);
}

void SlotDataSO::Describe(Fields& f) {
    f("_content", _content);
}

void SlotDataSO::SetContent(std::shared_ptr<ASlotItemSO> content) {
    // Setting the same item again must neither subscribe twice nor ask for a save.
    if (content == _content) return;
    // The old item is shared and may outlive its place here; still subscribed, its later changes
    // would make this cell ask for saves.
    if (_content) _content->SignalRequestSave.Remove(this, &SlotDataSO::Save);
    _content = std::move(content);
    ListenToContent();
    Save();
}

void SlotDataSO::ListenToContent() {
    if (_content) _content->SignalRequestSave.Add(this, &SlotDataSO::Save);
}

void SlotsSO::Describe(Fields& f) {
    f("Slots", Slots)("goldboxes", _numEnqueuedGoldCrates);
}

void SlotsSO::OnFieldsChanged() {
    for (auto& slot : Slots) {
        if (!slot) slot = std::make_shared<SlotDataSO>();
        LinkSlotSignal(*slot);
    }
}

void SlotsSO::WriteDefaults() {
    for (const auto& slot : Slots) {
        // Unlinked first: a save request from here would bring back a file that has just been deleted.
        UnlinkSlotSignal(*slot);
        slot->SetContent(nullptr);
    }
    Slots.clear();
    _numEnqueuedGoldCrates = 0;
}

// With three cells, asking for index 5 appends cells 3, 4 and 5. Without allowSave they are added
// but the record is not marked changed.
std::shared_ptr<SlotDataSO> SlotsSO::GetOrCreateSlot(int index, bool allowSave) {
    if (index < 0) throw std::out_of_range("index");
    while (std::ssize(Slots) <= index) AddSlot(allowSave);
    return Slots[index];
}

std::shared_ptr<SlotDataSO> SlotsSO::AddSlot(bool save) {
    const auto slot = Slots.emplace_back(std::make_shared<SlotDataSO>());
    LinkSlotSignal(*slot);
    if (save) MarkChanged();
    return slot;
}

void SlotsSO::LinkSlotSignal(SlotDataSO& slot) {
    slot.SaveRequestSignal.Add(this, &SlotsSO::MarkChanged);
}

void SlotsSO::UnlinkSlotSignal(SlotDataSO& slot) {
    slot.SaveRequestSignal.Remove(this, &SlotsSO::MarkChanged);
}

}  // namespace game
