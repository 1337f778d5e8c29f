#pragma once

#include "framework/core/saves/json_data_storage.h"

namespace framework {

class SavingManager;

// When the saving manager is to write a storage.
enum class SavingTime { None, ApplicationPaused, OneSecond, EndOfFrame };

// A storage as the saving manager sees it.
class IDataStorageDirty {
public:
    virtual ~IDataStorageDirty() = default;

    virtual SavingTime CurrentSavingTime() const = 0;
    // The saving time has come. The manager waits for the disk at a pause.
    virtual void SaveEventHandle(SavingTime savingTime) = 0;

    // With the storage and its previous saving time.
    Signal<IDataStorageDirty&, SavingTime> OnSavingTimeChangeSignal;
};

// Turns its record's dirty flag into a saving time, at which the saving manager writes it. It needs a game root.
class AJsonDataStorageDirty : public AJsonDataStorage, public IDirtyFlag, public IDataStorageDirty {
public:
    void SetDirty(DirtyFlag flag = DirtyFlag::OnPause) override { DirtyRecord().SetDirty(flag); }
    void ClearDirty() override { DirtyRecord().ClearDirty(); }
    DirtyFlag GetDirtyFlag() const override { return DirtyRecord().GetDirtyFlag(); }

    SavingTime CurrentSavingTime() const override { return _savingTime; }
    void SaveEventHandle(SavingTime savingTime) override;

protected:
    using AJsonDataStorage::AJsonDataStorage;

    void Initialize(bool autoLoad) override;
    void OnSaveObjectCreated(ASaveObject& record) override;
    void OnSaveObjectDisposed(ASaveObject& record) override;

private:
    AJsonSaveObjectDirty& DirtyRecord() const { return static_cast<AJsonSaveObjectDirty&>(*Record()); }
    void OnSaved() override { ClearDirty(); }
    void OnDirtyFlagChange();
    void SetSavingTime(SavingTime time);

    // Set at the end of construction. The manager lives for as long as any storage holds it.
    std::shared_ptr<SavingManager> _manager;
    SavingTime _savingTime = SavingTime::None;
};

// The storage of nearly every save file; T derives from AJsonSaveObjectDirty.
//
//     JsonDataStorageDirty<AppDataSO> storage("appdata", SaveSettings::KeyWord("appdata"), false);
template <class T>
class JsonDataStorageDirty : public JsonDataStorage<T, AJsonDataStorageDirty> {
public:
    static_assert(std::derived_from<T, AJsonSaveObjectDirty>);
    using JsonDataStorage<T, AJsonDataStorageDirty>::JsonDataStorage;
};

}  // namespace framework
