/*
 * Finds or makes the game's one wallet and takes its starting amounts from remote values where a
 * definition asks for it. Awake looks up the instance before the base class wakes, and
 * InitCurrency holds the base set-up back until the fetch has finished, because GetDefaultValue
 * reads remote values without waiting.
 */
#include "game/model/wallet/tavrin_currency.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "framework/core/root/singleton.h"
#include "game/model/remote/remote_config_fetcher.h"

namespace game {

REGISTER_TYPE(TavrinCurrency);

namespace {

Ref<TavrinCurrency> instance;
PerRun<bool> applicationIsQuitting;

}  // namespace

Ref<TavrinCurrency> TavrinCurrency::TavrinInstance() {
    // After a wallet was destroyed, a late caller gets nothing instead of a new wallet.
    if (*applicationIsQuitting) return nullptr;
    if (instance) return instance;

    const auto found = Scenes::FindComponents<TavrinCurrency>();
    if (found.empty()) return SceneObject::Create("TavrinCurrency")->AddComponent<TavrinCurrency>();
    instance = found.front();
    if (found.size() == 1) AdoptSingletonObject(instance->Object());
    return instance;
}

void TavrinCurrency::Awake() {
    TavrinInstance();
    Currency::Awake();
}

void TavrinCurrency::OnDestroy() {
    *applicationIsQuitting = true;
}

void TavrinCurrency::InitCurrency() {
    RemoteConfigFetcher::DoWhenFetchFinished({this, [this] { Currency::InitCurrency(); }});
}

std::int64_t TavrinCurrency::GetDefaultValue(const CurrencyDefinition& definition) const {
    if (!definition.OverrideFromRemoteConfig || definition.RemoteConfigID.empty()) return definition.DefaultValue;
    const auto remote = RemoteConfigFetcher::GetValueNow<std::int64_t>(definition.RemoteConfigID);
    // A missing value is an empty optional, which compares below 0, so it falls back to the
    // default as a negative one does.
    return remote >= 0 ? *remote : definition.DefaultValue;
}

}  // namespace game
