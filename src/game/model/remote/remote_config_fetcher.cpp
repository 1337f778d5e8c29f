/*
 * Runs one fetch of remote values and hands them to readers by key. Fetch starts the service, Run
 * polls it from the frame loop, and Complete activates the values and answers the readers that
 * queued meanwhile. Readers that come later are answered within their own call. The state, the
 * queue and the sets of keys live in one engine system.
 */
#include "game/model/remote/remote_config_fetcher.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/platform/remote_values.h"

namespace game {

namespace {

// Watches the service from the frame loop, so that the fetch ends on the main thread.
struct RemoteFetch : System {
    RemoteValues Service;
    FetchState State = FetchState::Initial;
    std::int64_t StartFrame = 0;
    std::vector<Action> CallbacksOnFetchFinished;
    std::set<std::string> KeysRead;
    // Some keys are read over and over; one warning for each is enough.
    std::set<std::string> BadKeys;

    void Run(FramePhase phase) override {
        // Skipping the starting frame means that the fetch ends on a later one even if the service
        // is done at once.
        if (phase != FramePhase::Input || State != FetchState::Fetching || Time::FrameCount() == StartFrame) return;
        if (Engine::Options().Deterministic) Service.Wait();
        const RemoteValues::Status status = Service.Poll();
        if (status != RemoteValues::Status::Pending) Complete(status == RemoteValues::Status::Succeeded);
    }

    void Complete(bool succeeded) {
        // The state changes and the values are activated before the callbacks run, so a callback
        // that asks for another key is answered at once with the fetched values.
        State = succeeded ? FetchState::Successful : FetchState::Failed;
        if (succeeded) Service.Activate();
        // The queue is moved out first, so nothing a callback does can alter the list being
        // walked.
        for (const Action& callback : std::exchange(CallbacksOnFetchFinished, {})) {
            Guarded("[RemoteConfigFetcher]", callback);
        }
    }

    void Answer(const std::string& key, const RemoteConfigFetcher::ValueCallback& callback) {
        // The key is recorded before the callback runs, so it counts as read even if the callback
        // throws.
        KeysRead.insert(key);
        try {
            callback(RemoteConfigValue(Service.GetValue(key)));
        } catch (const std::exception& error) {
            if (BadKeys.insert(key).second) Log::Warning("The remote value '{}' is ignored: {}", key, error.what());
        }
    }
};

RemoteFetch& TheFetch() {
    return Engine::Use<RemoteFetch>();
}

}  // namespace

void RemoteConfigFetcher::Fetch() {
    RemoteFetch& fetch = TheFetch();
    // Later calls do nothing, and a failed fetch is not tried again.
    if (fetch.State != FetchState::Initial) return;
    fetch.State = FetchState::Fetching;
    fetch.StartFrame = Time::FrameCount();
    fetch.Service.FetchFromChosenSource();
}

FetchState RemoteConfigFetcher::CurrentState() {
    return TheFetch().State;
}

bool RemoteConfigFetcher::HasFetchEnded() {
    return CurrentState() == FetchState::Successful || CurrentState() == FetchState::Failed;
}

const std::set<std::string>& RemoteConfigFetcher::KeysRead() {
    return TheFetch().KeysRead;
}

void RemoteConfigFetcher::DoWhenFetchFinished(Action callback) {
    if (HasFetchEnded()) {
        Guarded("[RemoteConfigFetcher]", callback);
    } else {
        TheFetch().CallbacksOnFetchFinished.push_back(std::move(callback));
    }
}

bool RemoteConfigFetcher::GetValue(std::string key, ValueCallback callback) {
    DoWhenFetchFinished(
        {&TheFetch(), [key = std::move(key), callback = std::move(callback)] { TheFetch().Answer(key, callback); }});
    // A request that was queued leaves the fetch unfinished, so this is true just when the
    // callback has already run.
    return HasFetchEnded();
}

}  // namespace game
