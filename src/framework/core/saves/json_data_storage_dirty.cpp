/*
 * Translates changes of the record's dirty flag into a saving time and announces each real change
 * to listeners. Initialize registers with the manager last, and a flag change that arrives before
 * then throws. The flag itself lives in the record; the storage keeps the time derived from it.
 */
#include "framework/core/saves/json_data_storage_dirty.h"

#include "framework/core/saves/saving_manager.h"

namespace framework {

void AJsonDataStorageDirty::SaveEventHandle(SavingTime) {
    // At a pause the manager then waits for all of them together.
    SaveWithoutWaiting();
}

void AJsonDataStorageDirty::Initialize(bool autoLoad) {
    AJsonDataStorage::Initialize(autoLoad);
    _manager = SavingManager::AddDataStorage(*this);
}

void AJsonDataStorageDirty::OnSaveObjectCreated(ASaveObject& record) {
    AJsonDataStorage::OnSaveObjectCreated(record);
    DirtyRecord().OnDirtyFlagChange.Add(this, &AJsonDataStorageDirty::OnDirtyFlagChange);
}

void AJsonDataStorageDirty::OnSaveObjectDisposed(ASaveObject& record) {
    AJsonDataStorage::OnSaveObjectDisposed(record);
    // Goes through Record(), so the old record must still be in place.
    DirtyRecord().OnDirtyFlagChange.RemoveAll(this);
    SetSavingTime(SavingTime::None);
}

void AJsonDataStorageDirty::OnDirtyFlagChange() {
    if (!_manager) {
        throw std::logic_error(
            "[JsonDataStorageDirty] Setting dirty flag before data storage is fully initialized. Perhaps SetDirty was "
            "called in WriteDefaults() of the SaveObject?");
    }
    switch (GetDirtyFlag()) {
        case DirtyFlag::NoChange: return SetSavingTime(SavingTime::None);
        // Keeps a time that is already set: OnPause followed by Manual still leaves
        // ApplicationPaused.
        case DirtyFlag::Manual: return;
        case DirtyFlag::OnPause: return SetSavingTime(SavingTime::ApplicationPaused);
        case DirtyFlag::WithinOneSecond: return SetSavingTime(SavingTime::OneSecond);
        case DirtyFlag::OnEndOfFrame: return SetSavingTime(SavingTime::EndOfFrame);
        case DirtyFlag::Immediate: Save(); return;
    }
    throw std::out_of_range("DirtyFlag");
}

void AJsonDataStorageDirty::SetSavingTime(SavingTime time) {
    // Stored before the dispatch, so a listener that asks CurrentSavingTime gets the new time,
    // while the argument gives the old one.
    const SavingTime previous = std::exchange(_savingTime, time);
    if (previous != time) OnSavingTimeChangeSignal.Dispatch(*this, previous);
}

}  // namespace framework
