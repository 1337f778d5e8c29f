/*
 * Small components that join the button, the low-memory notice and the back key to screen changes,
 * the preload switches and the time scale.
 */
#include "framework/view/screens/screen_utilities.h"

#include "engine/core/methods.h"
#include "engine/platform/application.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_manager.h"

namespace framework {

REGISTER_TYPE(ChangeScreenButton);
REGISTER_TYPE(LowMemoryDetectionForPreload);
REGISTER_TYPE(PauseManager);

void ChangeScreenButton::Describe(Fields& f) {
    f.Required("ScreenID", ScreenID);
}

void ChangeScreenButton::Check() const {
    Require(static_cast<bool>(GetComponent<Button>()), "ChangeScreenButton needs a Button on its object");
}

void ChangeScreenButton::Awake() {
    GetComponent<Button>()->OnClick.Add(this, &ChangeScreenButton::OnClick);
}

void ChangeScreenButton::OnClick() {
    // The answer is ignored, so a click during a running change has no effect.
    AGame::Service<ScreenManager>()->ChangeScreen(ScreenID);
}

void LowMemoryDetectionForPreload::Awake() {
    Application::OnLowMemory.Add(this, &LowMemoryDetectionForPreload::OnLowMemory);
}

void LowMemoryDetectionForPreload::OnLowMemory() {
    // Windows and screens have separate switches, so both are turned off.
    WindowManager::SetPreloadUserTurnedOn(false);
    ScreenManager::SetPreloadUserTurnedOn(false);
}

void PauseManager::DescribeMethods(Methods& m) {
    m("Pause", this, &PauseManager::Pause)("Quit", this, &PauseManager::Quit);
}

void PauseManager::Check() const {
    Require(static_cast<bool>(GetComponent<Canvas>()), "PauseManager needs a Canvas on its object");
}

void PauseManager::Start() {
    // Hidden while time runs, so that the first Pause shows it as time stops.
    GetComponent<Canvas>()->SetEnabled(false);
}

void PauseManager::Update() {
    if (Input::WasPressed(Key::Back)) Pause();
}

void PauseManager::Pause() {
    Canvas& canvas = *GetComponent<Canvas>();
    canvas.SetEnabled(!canvas.IsEnabled());
    // Canvas and time are flipped separately and stay in step only if nothing else changes either.
    // A scale of 0.5 becomes 0 and then 1, not 0.5 again.
    Time::SetScale(Time::Scale() == 0 ? 1 : 0);
}

void PauseManager::Quit() {
    Application::RequestQuit();
}

}  // namespace framework
