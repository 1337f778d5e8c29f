#pragma once

#include "framework/view/views/view_behaviour.h"
#include "game/model/modes/game_mode.h"

namespace game {

// Base of a component that is bound to a game mode, and reset again, by the mode or by the main screen.
class AGameModeBehaviour : public AViewBehaviour {
public:
    // Each binds to the mode and runs the hook of the same name; nothing happens if that has been done.
    void Initialize(const Ref<GameMode>& gameMode);
    Routine InitializationRoutine(Ref<GameMode> gameMode);
    void RequestResetState();

    bool IsInitialized() const { return _isInitialized; }
    // Set for the hooks, and empty again after a reset.
    const Ref<GameMode>& GetGameMode() const { return _gameMode; }

protected:
    virtual void Initialize() {}
    virtual Routine InitializationRoutine() { co_return; }
    virtual void ResetState() = 0;

private:
    Ref<GameMode> _gameMode;
    bool _isInitialized = false;
};

// Base of a component that links itself to whichever game mode is current, and unlinks while the mode changes.
class AAutoGameModeBehaviour : public AViewBehaviour {
public:
    void LinkToGameMode(const Ref<GameMode>& gameMode);
    void UnlinkFromGameMode();

    // Empty while unlinked.
    const Ref<GameMode>& GetGameMode() const { return _gameMode; }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnGameModeLinked() {}
    virtual void OnGameModeWillUnlink() {}

private:
    void LinkToCurrentGameMode();

    Ref<GameMode> _gameMode;
};

}  // namespace game
