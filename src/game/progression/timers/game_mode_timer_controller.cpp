/*
 * Gives each game mode its own copy of a configured timer by putting the mode's prefix before the
 * id, and restarts the controller when the mode changes.
 */
#include "game/progression/timers/game_mode_timer_controller.h"

#include "engine/core/fields.h"
#include "game/model/modes/game_mode.h"

namespace game {

REGISTER_TYPE(GameModeTimerController);
REGISTER_TYPE(GameModeTimerControllerInWindow);

namespace {

std::string WithModePrefix(const std::string& timerID) {
    const Ref<GameMode> mode = GameMode::Current();
    // An empty id stays empty instead of becoming a bare prefix, which all unnamed timers of a
    // mode would share.
    if (timerID.empty() || !mode || !mode->Definition()) return {};
    return mode->Definition()->GameModePrefix() + timerID;
}

}  // namespace

std::string GameModeTimerController::TimerID() const {
    return WithModePrefix(TimerController::TimerID());
}

void GameModeTimerController::OnEnable() {
    TimerController::OnEnable();
    // A new mode changes what TimerID answers, so the controller has to start over.
    GameMode::OnGameModeChanged.Add(this, &GameModeTimerController::RestartController);
}

void GameModeTimerController::OnDisable() {
    TimerController::OnDisable();
    GameMode::OnGameModeChanged.RemoveAll(this);
}

std::string GameModeTimerControllerInWindow::TimerID() const {
    return WithModePrefix(TimerControllerInWindow::TimerID());
}

void GameModeTimerControllerInWindow::OnShow() {
    // Subscribed only while shown; OnHide ends it, so showing again does not add a second handler.
    GameMode::OnGameModeChanged.Add(this, &GameModeTimerControllerInWindow::RestartController);
}

void GameModeTimerControllerInWindow::OnHide() {
    GameMode::OnGameModeChanged.RemoveAll(this);
}

}  // namespace game
