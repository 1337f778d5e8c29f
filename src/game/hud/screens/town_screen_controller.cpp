/*
 * Keeps the town screen's arrows and prestige button in step with the game while the screen is
 * shown. OnShow subscribes to the buttons, the economy and the event aggregator, then refreshes
 * everything once; OnHide takes the same subscriptions off. Changes of player level and prestige
 * resets lead to UpdateUI, and a change of the opened town leads to ForceUpdateTownNavigation.
 */
#include "game/hud/screens/town_screen_controller.h"

#include "engine/anim/camera_shaker.h"
#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/model/economy/economy.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/prestige/prestige_system_manager.h"
#include "game/progression/towns/town_controller.h"
#include "game/progression/towns/town_manager.h"

namespace game {

REGISTER_TYPE(TownScreenController);

namespace {

// About 0.39, used alike for red, green and blue, so the locked button turns darker without a
// tint.
constexpr float LockedBrightness = 99 / 255.0f;
constexpr float LockedIconAlpha = 0.5f;

// Asked both for the look of the button and on its click, so the two follow the same rule. The
// service is not consulted while towns are disabled.
bool IsPrestigePossible() {
    return TownManager::IsTownEnabled() && AGame::Service<PrestigeSystemManager>()->PrestigeResetHasBeenUnlocked();
}

}  // namespace

void TownScreenController::Describe(Fields& f) {
    TavrinBaseScreenController::Describe(f);
    f.Required("TownController", _townController).Required("WeakerShaker", _weakerCameraShaker);
    f.Required("StandardShaker", _standardCameraShaker).Required("StrongerShaker", _strongerCameraShaker);
    f.Required("NextTownButton", _goToNextTown).Required("PreviousTownButton", _goToPreviusTown);
    f.Required("ExitButton", _exitButton).Required("PrestigeButton", _prestigeWindowButton);
    f.Required("PrestigeButtonImage", _prestigeButtonImg).Required("PrestigeButtonIcon", _prestigeButtonHammerIconCG);
    f.Required("PrestigeButtonLock", _prestigeButtonLock);
}

void TownScreenController::OnShow() {
    TavrinBaseScreenController::OnShow();
    if (const Ref<GameMode> mode = GameMode::Current()) {
        // Kept so that OnHide unsubscribes from this very economy, even if another mode has become
        // current by then.
        _economy = mode->Economy().get();
        _economy->SignalOnPlayerLevelChanged.Add(this, &TownScreenController::UpdateUI);
    }
    _prestigeWindowButton->OnClick.Add(this, &TownScreenController::OpenPrestigeWindow);
    _goToNextTown->OnClick.Add(this, [this] { _townController->HandleGoToNextTownRequest(); });
    _goToPreviusTown->OnClick.Add(this, [this] { _townController->HandleGoToPreviousTownRequest(); });

    EventAggregator& events = *TavrinGame::EventAggregator();
    events.Register<EventOnCurrentlyOpenedTownIdChanged>(this, &TownScreenController::ForceUpdateTownNavigation);
    events.Register<EventOnPrestigeProgressResetOccurred>(this, &TownScreenController::UpdateUI);
    // The subscriptions report later changes only, so the present state is drawn once by hand.
    UpdateUI();
    ForceUpdateTownNavigation();
}

void TownScreenController::OnHide() {
    TavrinBaseScreenController::OnHide();
    // Still null if no OnShow has found a current mode.
    if (_economy) _economy->SignalOnPlayerLevelChanged.RemoveAll(this);
    // Removal goes by owner, which also takes off the lambdas added for the arrows; without it,
    // showing the screen again would add each handler a second time.
    for (const Ref<Button>& button : {_prestigeWindowButton, _goToNextTown, _goToPreviusTown}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventOnCurrentlyOpenedTownIdChanged>(this, &TownScreenController::ForceUpdateTownNavigation);
        events->Unregister<EventOnPrestigeProgressResetOccurred>(this, &TownScreenController::UpdateUI);
    }
}

void TownScreenController::OnScreenReady() {
    TavrinBaseScreenController::OnScreenReady();
    _townController->PlayRevealTownAnim();
}

void TownScreenController::HandleBackKeyPress() {
    // Acts as a click on the exit button, so both ways out run the same handlers.
    _exitButton->Click();
}

void TownScreenController::PerformWeakerCameraShake() const {
    _weakerCameraShaker->Shake();
}

void TownScreenController::PerformStandardCameraShake() const {
    _standardCameraShaker->Shake();
}

void TownScreenController::PerformStrongerCameraShake() const {
    _strongerCameraShaker->Shake();
}

// Changes looks only: picture brightness, lock and icon alpha. Whether a click does something is
// decided again in OpenPrestigeWindow.
void TownScreenController::UpdateUI() {
    const bool possible = IsPrestigePossible();
    const float brightness = possible ? 1 : LockedBrightness;
    _prestigeButtonImg->SetColor(Color(brightness, brightness, brightness, 1));
    _prestigeButtonLock->SetActive(!possible);
    _prestigeButtonHammerIconCG->Alpha = possible ? 1 : LockedIconAlpha;
}

void TownScreenController::ForceUpdateTownNavigation() {
    const int townID = TownController::CurrentlyOpenedTownID();
    // IDs run from 0 to the number of towns less one. With three towns, town 0 hides the previous
    // arrow, town 1 shows both and town 2 hides the next one, as 2 < 2 fails. A single town hides
    // both.
    _goToPreviusTown->Object().SetActive(townID > 0);
    _goToNextTown->Object().SetActive(townID < TownController::World().GetAmountOfDefinedTowns() - 1);
}

void TownScreenController::OpenPrestigeWindow() {
    WindowManager& windows = *TavrinGame::WindowMgr();
    // The click is checked here because the locked button is only dimmed by UpdateUI. The second
    // test keeps a repeated tap from opening the window twice.
    if (IsPrestigePossible() && !windows.IsWindowOpened(WindowID::Prestige)) {
        windows.OpenWindowOnRoot(WindowID::Prestige);
    }
}

}  // namespace game
