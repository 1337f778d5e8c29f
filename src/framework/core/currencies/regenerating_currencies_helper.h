#pragma once

#include <map>

#include "framework/core/currencies/regenerating_currency.h"
#include "framework/core/root/singleton.h"
#include "framework/core/saves/json_data_storage_dirty.h"

namespace framework {

// The record of the file that all regenerating currencies share.
class RegenCurrenciesSO : public AJsonSaveObjectDirty {
public:
    void Describe(Fields& f) override;
    void WriteDefaults() override { _dict.clear(); }

    // Made on first use, with the currency's initial deposit.
    std::shared_ptr<RegeneratingCurrencySO> GetCurrencySO(const RegeneratingCurrency& currency);

private:
    std::map<std::string, std::shared_ptr<RegeneratingCurrencySO>> _dict;
};

// Loads that file, binds each currency to its saved state, and regenerates them all every frame.
class RegeneratingCurrenciesHelper : public Singleton<RegeneratingCurrenciesHelper> {
public:
    using SetData = Callback<void(const std::shared_ptr<RegeneratingCurrencySO>&)>;

    void RegisterCurrency(RegeneratingCurrency& currency, SetData setDataCallback);
    // At once if the file is loaded; otherwise after all that were registered before.
    void DoWhenLoaded(Action action);
    bool IsLoaded() const { return _loaded; }
    void SetDirty();

private:
    void Start() override;
    void Update() override;
    Routine Load();

    std::vector<Ref<RegeneratingCurrency>> _currencies;
    std::optional<JsonDataStorageDirty<RegenCurrenciesSO>> _storage;
    std::vector<Action> _waitingForLoad;
    bool _loaded = false;
};

}  // namespace framework
