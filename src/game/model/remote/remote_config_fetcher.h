#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/engine.h"
#include "game/model/remote/remote_config_value.h"

namespace game {

enum class FetchState { Initial, Fetching, Successful, Failed };

// The one fetch of remote tuning values at launch, and access to them by key. Main thread only.
//
// Every callback is guarded: when a value does not read, a warning is logged and its reader keeps the default.
class RemoteConfigFetcher {
public:
    using ValueCallback = Callback<void(const RemoteConfigValue&)>;

    // The fetch ends on a later frame, and always ends.
    static void Fetch();
    static FetchState CurrentState();
    static bool HasFetchEnded();
    // The keys that have been answered in this run.
    static const std::set<std::string>& KeysRead();

    // At once if the fetch has ended, successfully or not; otherwise when it does, in the order asked.
    static void DoWhenFetchFinished(Action callback);
    // The same with the key's value. Tells whether the answer came at once.
    static bool GetValue(std::string key, ValueCallback callback);

    // The usual request: `field`, a member of `owner`, is replaced if the key has a value that reads as its type.
    //
    //     RemoteConfigFetcher::Override("free_unit_box_frequency", this, _frequency);
    template <class Owner, class T>
    static void Override(std::string key, Owner* owner, T& field) {
        GetValue(std::move(key), {owner, [&field](const RemoteConfigValue& value) {
                                      if (value.HasValue()) field = value.As<T>();
                                  }});
    }

    // The same for a number that has to pass RequireAmount.
    template <class Owner, class T>
    static void OverrideAmount(std::string key, Owner* owner, T& field) {
        GetValue(std::move(key), {owner, [&field](const RemoteConfigValue& value) {
                                      if (value.HasValue()) field = value.AsAmount<T>();
                                  }});
    }

    // For readers that only take an answer given at once: nothing before the fetch has ended, or without a good value.
    template <class T>
    static std::optional<T> GetValueNow(std::string key) {
        std::optional<T> answer;
        if (!HasFetchEnded()) return answer;
        GetValue(std::move(key), {&Engine::Current(), [&](const RemoteConfigValue& value) {
                                      if (value.HasValue()) answer = value.As<T>();
                                  }});
        return answer;
    }
};

}  // namespace game
