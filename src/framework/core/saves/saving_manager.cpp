#include "framework/core/saves/saving_manager.h"

#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "framework/core/root/game.h"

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
    for (std::size_t i = 0; i < _dataStorages.size(); ++i) {
        const Entry& entry = _dataStorages[i];
        IDataStorageDirty* storage = entry.Storage.Get();
        if (!storage || !isDue(storage->CurrentSavingTime(), entry.TimeStamp)) continue;
        Guarded("[SavingManager]", [&] { storage->SaveEventHandle(occasion); });
    }
}

void SavingManager::OnUpdate() {
    const double now = Time::Real();
    SaveThose(SavingTime::OneSecond,
              [now](SavingTime time, double stamp) { return time == SavingTime::OneSecond && stamp < now; });
}

void SavingManager::OnEndOfFrame() {
    SetEndOfFrameCallbackEnabled(false);
    SaveThose(SavingTime::EndOfFrame, [](SavingTime time, double) { return time == SavingTime::EndOfFrame; });
}

void SavingManager::OnSavingTimeChange(IDataStorageDirty& storage, SavingTime) {
    if (storage.CurrentSavingTime() == SavingTime::EndOfFrame) SetEndOfFrameCallbackEnabled(true);
    if (storage.CurrentSavingTime() != SavingTime::OneSecond) return;
    for (Entry& entry : _dataStorages) {
        if (entry.Storage == &storage) entry.TimeStamp = Time::Real() + 1;
    }
}

void SavingManager::OnPauseChanged(bool paused) {
    if (paused) SaveAllScheduled();
}

void SavingManager::SaveAllScheduled() {
    SaveThose(SavingTime::ApplicationPaused, [](SavingTime time, double) { return time != SavingTime::None; });
}

void SavingManager::SetEndOfFrameCallbackEnabled(bool enabled) {
    if (std::exchange(_endOfFrameCallbackEnabled, enabled) == enabled) return;
    OnEndOfFrameCallbackChange.Dispatch(*this, enabled);
}

}  // namespace framework
