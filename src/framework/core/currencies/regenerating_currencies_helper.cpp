/*
 * Gives each registered currency its saved state and recharges the currencies every frame. Start
 * launches the load; registrations made before it ends wait in a queue, which is then run in
 * order.
 */
#include "framework/core/currencies/regenerating_currencies_helper.h"

#include "engine/core/fields.h"
#include "engine/core/guard.h"
#include "framework/core/saves/loading_utility.h"
#include "framework/core/saves/save_settings.h"

namespace framework {

REGISTER_TYPE(RegeneratingCurrenciesHelper);

void RegenCurrenciesSO::Describe(Fields& f) {
    f("_dict", _dict);
}

std::shared_ptr<RegeneratingCurrencySO> RegenCurrenciesSO::GetCurrencySO(const RegeneratingCurrency& currency) {
    std::shared_ptr<RegeneratingCurrencySO>& state = _dict[currency.UniqueIdentifier()];
    // Indexing has just added a null entry for an unknown identifier, so it is filled before
    // anyone sees it.
    if (!state) {
        state = std::make_shared<RegeneratingCurrencySO>();
        state->Value = state->InitialDeposit = currency.InitialDeposit();
    }
    return state;
}

void RegeneratingCurrenciesHelper::RegisterCurrency(RegeneratingCurrency& currency, SetData setDataCallback) {
    _currencies.emplace_back(currency);
    // Captures a Ref, not the reference, because the currency may be gone by the time the file is
    // loaded.
    DoWhenLoaded({this, [this, currency = _currencies.back(), setData = std::move(setDataCallback)] {
                      if (currency) setData(_storage->Data()->GetCurrencySO(*currency));
                  }});
}

void RegeneratingCurrenciesHelper::DoWhenLoaded(Action action) {
    if (_loaded) return action();
    _waitingForLoad.push_back(std::move(action));
}

void RegeneratingCurrenciesHelper::SetDirty() {
    if (_loaded) _storage->SetDirty(DirtyFlag::OnEndOfFrame);
}

void RegeneratingCurrenciesHelper::Start() {
    StartRoutine(Load());
}

Routine RegeneratingCurrenciesHelper::Load() {
    _storage.emplace("rgcs", SaveSettings::KeyWord("rgcs"), false);
    LoadingUtility::Load(*_storage);
    co_await Until([] { return LoadingUtility::NumProcessesRunning() == 0; });
    _loaded = true;
    // The flag is already set and the queue emptied, so an action that registers another runs it
    // at once and does not disturb this loop.
    for (const Action& action : std::exchange(_waitingForLoad, {})) Guarded(*this, action);
}

void RegeneratingCurrenciesHelper::Update() {
    std::erase(_currencies, Ref<RegeneratingCurrency>());
    // By index: a listener may register another currency.
    for (std::size_t i = 0; i < _currencies.size(); ++i) {
        // Checked again, since a listener called earlier in this loop may have destroyed a
        // currency.
        if (_currencies[i] && _currencies[i]->TryRecharge()) SetDirty();
    }
}

}  // namespace framework
