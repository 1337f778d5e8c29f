#pragma once

#include <optional>

#include "engine/locale/term.h"
#include "game/hud/screens/tavrin_base_screen_controller.h"
#include "game/model/modes/game_mode_host.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class AGameModeBehaviour;
class GameMode;
class PlayerProgressDisplay;
class XPChunksManager;

// The screen with the board, the track and the HUD. It brings the game mode to life, and changes it behind a splash.
class MainScreenController : public TavrinBaseScreenController, public IGameModeHost {
public:
    // A frame after the screen has gained the focus, if it still has it.
    static inline PerRunConsumableSignal OnFocusReceived;

    void Describe(Fields& f) override;

    // Returns at once. The change begins when the screen is ready, so several follow one another.
    void ChangeMode(std::shared_ptr<GameModeDefinition> gameModeDef);
    Routine ChangeModeSequence(std::shared_ptr<GameModeDefinition> gameModeDef) override;
    // The screen has opened, and no mode is being initialised or changed.
    bool Ready() const override { return _ready; }
    bool Initialized() const { return _initialized; }

    Ref<game::GameMode> GameMode;
    Ref<Image> GameModeSplashScreen;
    Ref<PlayerProgressDisplay> ProgressDisplay;
    Ref<game::XPChunksManager> XPChunksManager;

private:
    Routine InitializeScreen() override;
    void OnScreenOpened() override;
    void OnScreenFocusChange(bool hasFocus) override;
    void OnScreenOccludedChange(bool occluded) override;
    // The first press says that a second one soon after leaves the game.
    void HandleBackKeyPress() override;
    void LateUpdate() override;

    Routine InitializeGameMode();
    // The components that need the screen to be open, in the order in which they are bound to the mode.
    std::vector<Ref<AGameModeBehaviour>> RemainingComponents() const;
    void InitializeRemainingComponents();
    void ResetState();

    Routine ShowSplash(std::shared_ptr<GameModeDefinition> gameModeDef);
    Routine HideSplash();
    void FinishModeChange();

    Ref<Animator> _firstOpenAnimator;
    std::optional<double> _lastBackPress;
    Ref<RectTransform> _backKeyHintAt;
    Term _backKeyHintTerm;
    bool _ready = false;
    bool _initialized = false;
    // What the content asks of the board's camera; it keeps its still picture only while the board is in sight.
    std::optional<bool> _boardKeepsStill;
};

}  // namespace game
