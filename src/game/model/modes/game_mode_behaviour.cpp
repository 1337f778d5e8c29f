/*
 * Binds components to a game mode and lets them go again. One kind is bound from outside, once
 * until a reset; the other follows the game mode's change events and links itself. In both, the
 * stored mode is set before the hooks that run on binding and cleared after those that run on
 * release, so a hook can read it either way.
 */
#include "game/model/modes/game_mode_behaviour.h"

namespace game {

void AGameModeBehaviour::Initialize(const Ref<GameMode>& gameMode) {
    if (_isInitialized) return;
    _gameMode = gameMode;
    Initialize();
    _isInitialized = true;
}

Routine AGameModeBehaviour::InitializationRoutine(Ref<GameMode> gameMode) {
    if (_isInitialized) co_return;
    _gameMode = gameMode;
    co_await InitializationRoutine();
    _isInitialized = true;
}

void AGameModeBehaviour::RequestResetState() {
    ResetState();
    _isInitialized = false;
    _gameMode = nullptr;
}

void AAutoGameModeBehaviour::Awake() {
    AViewBehaviour::Awake();
    GameMode::OnGameModeStartChanging.Add(this, &AAutoGameModeBehaviour::UnlinkFromGameMode);
    GameMode::OnGameModeChanged.Add(this, &AAutoGameModeBehaviour::LinkToCurrentGameMode);
    // The mode may have become current before this component woke, and then no later event would
    // announce it.
    LinkToCurrentGameMode();
}

void AAutoGameModeBehaviour::OnDestroy() {
    UnlinkFromGameMode();
    AViewBehaviour::OnDestroy();
}

void AAutoGameModeBehaviour::LinkToGameMode(const Ref<GameMode>& gameMode) {
    if (!gameMode) return;
    _gameMode = gameMode;
    OnGameModeLinked();
}

void AAutoGameModeBehaviour::UnlinkFromGameMode() {
    if (!_gameMode) return;
    OnGameModeWillUnlink();
    _gameMode = nullptr;
}

void AAutoGameModeBehaviour::LinkToCurrentGameMode() {
    UnlinkFromGameMode();
    const Ref<GameMode> current = GameMode::Current();
    if (current && current->Definition()) LinkToGameMode(current);
}

}  // namespace game
