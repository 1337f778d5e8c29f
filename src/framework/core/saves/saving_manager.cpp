/*
 * Asks each dirty storage to save when its time has come: a second after it was marked, at the end
 * of the frame, or at a pause or quit. A storage announces a new saving time by signal, which
 * stamps or queues it here, and the update and end-of-frame handlers pick up those that are due.
 * Updates also commit what was posted to the shared writer, and watch that the save directory is
 * still there.
 */
#include "framework/core/saves/saving_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core/root/game.h"
#include "framework/core/saves/save_writer.h"

namespace framework {

std::shared_ptr<SavingManager> SavingManager::AddDataStorage(IDataStorageDirty& storage) {
    static std::weak_ptr<SavingManager> instance;
    std::shared_ptr<SavingManager> manager = instance.lock();
    if (!manager) {
        instance = manager = std::make_shared<SavingManager>();
        AGame::RegisterService<SavingManager>(*manager);
        Application::AfterPauseChanged.Add(manager.get(), &SavingManager::OnPauseChanged);
        Application::AfterQuit.Add(manager.get(), &SavingManager::SaveAllScheduled);
    }
    // Entries of storages that have gone are swept out here; until then SaveThose passes over
    // them.
    std::erase_if(manager->_dataStorages, [](const Entry& entry) { return !entry.Storage; });
    manager->_dataStorages.push_back({storage});
    storage.OnSavingTimeChangeSignal.Add(manager.get(), &SavingManager::OnSavingTimeChange);
    return manager;
}

SavingManager::~SavingManager() {
    AGame::UnregisterService<SavingManager>(this);
}

template <class IsDue>
void SavingManager::SaveThose(SavingTime occasion, IsDue isDue) {
    // The walk goes by index, and entry is not read after the save, because a save that adds a
    // storage may reallocate the vector.
    for (std::size_t i = 0; i < _dataStorages.size(); ++i) {
        const Entry& entry = _dataStorages[i];
        IDataStorageDirty* storage = entry.Storage.Get();
        if (!storage || !isDue(storage->CurrentSavingTime(), entry.TimeStamp)) continue;
        Guarded("[SavingManager]", [&] { storage->SaveEventHandle(occasion); });
    }
}

void SavingManager::OnUpdate() {
    // All that the last frame posted reaches the disk as one.
    SaveWriter::Shared()->Commit();
    WatchSaveDirectory();
    const double now = Time::Real();
    // These saves come after the commit above, so what they post waits for the next update or a
    // flush.
    SaveThose(SavingTime::OneSecond,
              [now](SavingTime time, double stamp) { return time == SavingTime::OneSecond && stamp < now; });
}

void SavingManager::OnEndOfFrame() {
    SetEndOfFrameCallbackEnabled(false);
    // The callback is switched off and the queue emptied before any save, so a storage marked
    // again during one joins a fresh queue and switches the callback back on.
    const std::vector<Ref<IDataStorageDirty>> due = std::exchange(_endOfFrame, {});
    for (auto storage = due.rbegin(); storage != due.rend(); ++storage) {
        // The queue was moved out, so a storage that has gone or changed its time since then is
        // still listed and must be skipped.
        if (!*storage || (*storage)->CurrentSavingTime() != SavingTime::EndOfFrame) continue;
        Guarded("[SavingManager]", [&] { (*storage)->SaveEventHandle(SavingTime::EndOfFrame); });
    }
}

void SavingManager::OnSavingTimeChange(IDataStorageDirty& storage, SavingTime previous) {
    // A storage marked for the end of the frame a second time loses its old place and goes to the
    // back, which means it is written earlier.
    if (previous == SavingTime::EndOfFrame) std::erase(_endOfFrame, &storage);
    if (storage.CurrentSavingTime() == SavingTime::EndOfFrame) {
        _endOfFrame.push_back(storage);
        SetEndOfFrameCallbackEnabled(true);
    }
    if (storage.CurrentSavingTime() != SavingTime::OneSecond) return;
    for (Entry& entry : _dataStorages) {
        // Marked at 10.0, a storage gets the stamp 11.0 and is written in the first update after
        // that.
        if (entry.Storage == &storage) entry.TimeStamp = Time::Real() + 1;
    }
}

void SavingManager::OnPauseChanged(bool paused) {
    if (paused) SaveAllScheduled();
}

void SavingManager::SaveAllScheduled() {
    // This takes OneSecond storages as well, whether or not their second is over.
    SaveThose(SavingTime::ApplicationPaused, [](SavingTime time, double) { return time != SavingTime::None; });
    // Waits for the disk here, since after a pause or quit there may be no further update to
    // commit and no time for the thread.
    SaveWriter::Shared()->FlushAll();
}

// A save directory that is removed during play takes with it every record that does not change afterwards, and the
// lock, which would let a second copy in. So the new directory is locked, and everything is written again.
void SavingManager::WatchSaveDirectory() {
    SaveDirectoryLock* lock = SaveDirectoryLock::Current();
    if (!lock || !lock->IsHeld() || Time::Real() < _nextDirectoryCheck) return;
    // Set before the check, so the directory is looked at no more than once a second however this
    // call ends.
    _nextDirectoryCheck = Time::Real() + 1;
    if (lock->IsInPlace()) return;
    Log::Warning("[SavingManager] {} has gone; all progress is written again", lock->Directory().string());
    try {
        // The lock comes before any writing: if it cannot be had, the return leaves the files of
        // the other copy alone.
        lock->Renew();
    } catch (const std::runtime_error& error) {
        // Another copy has taken the new directory; it is now the one to keep it.
        Log::Error("[SavingManager] {}", error.what());
        return;
    }
    Device::KeepIdentifier();
    Preferences::Save();
    ADataStorage::SaveAllAgain();
}

void SavingManager::SetEndOfFrameCallbackEnabled(bool enabled) {
    // Only a real change is announced, and the flag is stored first, so a listener that asks for
    // it gets the new value.
    if (std::exchange(_endOfFrameCallbackEnabled, enabled) == enabled) return;
    OnEndOfFrameCallbackChange.Dispatch(*this, enabled);
}

}  // namespace framework
