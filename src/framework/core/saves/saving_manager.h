#pragma once

#include <memory>
#include <vector>

#include "framework/core/root/handlers.h"
#include "framework/core/saves/json_data_storage_dirty.h"

namespace framework {

// The service that writes each dirty storage when its saving time has come, so that many changes cost one write.
// At a pause and at the quit it writes all that are scheduled, after everyone else has had their notice.
class SavingManager : public Tracked, public IUpdateHandler, public IOnEndOfFrameHandler {
public:
    // Creates and registers the manager if need be. The storages own it: it goes with the last of them.
    static std::shared_ptr<SavingManager> AddDataStorage(IDataStorageDirty& storage);
    ~SavingManager() override;

    void OnUpdate() override;
    bool EndOfFrameCallbackEnabled() const override { return _endOfFrameCallbackEnabled; }
    void OnEndOfFrame() override;

private:
    struct Entry {
        Ref<IDataStorageDirty> Storage;
        // The real time after which a OneSecond save is due.
        double TimeStamp = 0;
    };

    void OnSavingTimeChange(IDataStorageDirty& storage, SavingTime previous);
    void OnPauseChanged(bool paused);
    void SaveAllScheduled();
    template <class IsDue>
    void SaveThose(SavingTime occasion, IsDue isDue);
    void SetEndOfFrameCallbackEnabled(bool enabled);

    void WatchSaveDirectory();

    std::vector<Entry> _dataStorages;
    // In the order in which they were marked; written from the last to the first.
    std::vector<Ref<IDataStorageDirty>> _endOfFrame;
    bool _endOfFrameCallbackEnabled = false;
    double _nextDirectoryCheck = 0;
};

}  // namespace framework
