#include "framework/core/saves/loading_utility.h"

#include <deque>

#include "engine/core/guard.h"
#include "engine/core/main_queue.h"
#include "engine/core/per_run.h"
#include "engine/scene/engine.h"
#include "framework/core/saves/data_storage.h"

namespace framework {
namespace {

// Loads queued or under way in this run.
PerRun<int> processCount;

}  // namespace

// The first entry is the one being worked on; it stays in the queue, and so in the count, until it has ended.
class LoadingUtility::Queue : public System {
public:
    ~Queue() override { *processCount = 0; }

    void Add(ADataStorage& storage, Action callback) {
        if (!storage.IsBusy()) storage._awaitingLoad = true;
        _entries.push_back({storage, std::move(callback)});
        ++*processCount;
        Proceed();
    }

    void Proceed() {
        for (; !_entries.empty(); Pop()) {
            Entry& entry = _entries.front();
            if (!entry.Storage) continue;
            if (!entry.Started) entry.Started = entry.Storage->LoadAsync({this, &Queue::OnLoaded});
            if (entry.Started) return;
        }
    }

private:
    struct Entry {
        Ref<ADataStorage> Storage;
        Action Callback;
        bool Started = false;
    };

    void OnLoaded() {
        ADataStorage& storage = *_entries.front().Storage;
        bool saving = false;
        if (!storage.SaveFileExists()) {
            Guarded(storage.SaveID(), [&] { saving = storage.SaveAsync({this, &Queue::OnFinished}); });
        }
        if (!saving) OnFinished();
    }

    void OnFinished() {
        const Action callback = _entries.front().Callback;
        Pop();
        Guarded("[LoadingUtility] callback", callback);
        Proceed();
    }

    void Pop() {
        _entries.pop_front();
        --*processCount;
    }

    std::deque<Entry> _entries;
};

void LoadingUtility::Load(ADataStorage& storage, Action callbackOnFinished) {
    Engine::Use<Queue>().Add(storage, std::move(callbackOnFinished));
}

int LoadingUtility::NumProcessesRunning() {
    return *processCount;
}

void LoadingUtility::OnStorageDestroyed() {
    // It may be the one whose callback the queue is waiting for.
    if (*processCount > 0) MainQueue::Post({&Engine::Use<Queue>(), &Queue::Proceed});
}

}  // namespace framework
