/*
 * Runs the life of the current mode: Initialize binds its components in stages, ResetState undoes
 * that, and SetMode puts in another definition before the next Initialize. The save set and the
 * economy are made on demand and dropped together. The static queries go through _current and have
 * an answer for when there is none.
 */
#include "game/model/modes/game_mode.h"

#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/type_registry.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode_behaviour.h"
#include "game/model/modes/game_mode_host.h"
#include "game/model/modes/game_mode_save_data.h"

namespace game {

REGISTER_TYPE(GameMode);

namespace {

// Callbacks that came before any mode was current; Initialize empties the list.
PerRun<std::vector<Action>> callbacksOnLoaded;

}  // namespace

bool GameMode::IsMainModeCurrent() {
    return _current && _current->Definition() == Main();
}

bool GameMode::IsHostReady() {
    const Ref<IGameModeHost> host = _current ? _current->Host() : nullptr;
    return host && host->Ready();
}

Ref<IGameModeHost> GameMode::Host() const {
    return GetComponentInParent<IGameModeHost>();
}

CurrencyID GameMode::GetGameModeCurrency(GameModeCurrencyID role) {
    if (!_current) return CurrencyID::Undefined;
    switch (role) {
        case GameModeCurrencyID::Primary: return _current->PrimaryCurrency();
        case GameModeCurrencyID::Rare: return _current->RareCurrency();
        case GameModeCurrencyID::Special: return _current->UpgradeCurrency();
        // The two prestige currencies are the same in every mode, so they do not come from the
        // definition.
        case GameModeCurrencyID::Prestige: return CurrencyID::TownTools;
        case GameModeCurrencyID::PrestigeKeys: return CurrencyID::TownKeys;
        default: return CurrencyID::Undefined;
    }
}

void GameMode::DoWhenLoaded(const Action& callback) {
    // _current is set at the start of Initialize, so a call made during its stages runs at once
    // and may find components that are not bound yet.
    if (_current) return callback();
    callbacksOnLoaded->push_back(callback);
}

Routine GameMode::Initialize() {
    if (_initializationComplete) co_return;
    _current = this;

    co_await InitializeBoardAndTrack();
    co_await InitializeTrackPlaces();
    co_await InitializeContents();
    InitializeHud();

    // Set before the signal, so listeners already see IsInitialized() as true.
    _initializationComplete = true;
    OnGameModeChanged.Dispatch();
    // The list is swapped out before the loop, so each callback runs once and a later
    // initialisation does not repeat it.
    for (const Action& callback : std::exchange(*callbacksOnLoaded, {})) callback();
}

void GameMode::Bind(ResetTurn turn, const Ref<AGameModeBehaviour>& component) {
    if (!component) return;
    // One component per turn: a second one bound to the same turn would replace the first, which
    // would then miss its reset.
    _bound[turn] = component;
    component->Initialize(this);
}

Routine GameMode::BindStepwise(ResetTurn turn, Ref<AGameModeBehaviour> component) {
    if (!component) co_return;
    _bound[turn] = component;
    co_await component->InitializationRoutine(this);
}

Routine GameMode::ResetState() {
    while (!_initializationComplete) co_await NextFrame();

    DestroyTutorial();
    // The map is sorted by ResetTurn, so the reset follows the order of the enum and not the order
    // of binding. Taking the map out leaves _bound empty for the next initialisation.
    const auto bound = std::exchange(_bound, {});
    for (const auto& [turn, component] : bound) {
        if (turn >= ResetTurn::SlotContent) co_await NextFrame();
        if (component) component->RequestResetState();
    }
    co_await NextFrame();
    HideBoardAndTrack();

    _saveData = nullptr;
    _economy = nullptr;
    _initializationComplete = false;
}

void GameMode::SetMode(std::shared_ptr<GameModeDefinition> definition) {
    _gameModeDefinition = std::move(definition);
    // Whoever asked for these since the reset has had the old mode's made again.
    _saveData = nullptr;
    _economy = nullptr;
}

Ref<GameModeSaveData> GameMode::SaveData() {
    if (!_saveData) _saveData = GameModeSaveData::GetSaveData(_gameModeDefinition->GameModePrefix());
    return _saveData;
}

std::shared_ptr<Economy> GameMode::Economy() {
    if (!_economy) {
        // The economy is built on this mode's save data and currencies. That is why the two are
        // cleared together: an economy that was kept would go on using the old mode's save data.
        _economy = std::make_shared<game::Economy>(_gameModeDefinition->EconomyDefinition, SaveData()->Economy(),
                                                   PrimaryCurrency(), RareCurrency(), UpgradeCurrency());
    }
    return _economy;
}

}  // namespace game
