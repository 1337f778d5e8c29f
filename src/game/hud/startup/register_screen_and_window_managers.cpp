/*
 * Gives the game root its screen manager, window manager and window extensions on Awake, and has a
 * routine that later moves the two managers' objects under the root.
 */
#include "game/hud/startup/register_screen_and_window_managers.h"

#include "engine/core/fields.h"
#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(RegisterScreenAndWindowManagers);

void RegisterScreenAndWindowManagers::Describe(Fields& f) {
    f.Required("ScreenManager", ScreenManager).Required("WindowManager", WindowManager);
    f.Required("WindowExtensions", WindowExtensions);
}

void RegisterScreenAndWindowManagers::Awake() {
    TavrinGame& root = *TavrinGame::Instance();
    root.RegisterScreenManager(ScreenManager);
    root.RegisterWindowManager(WindowManager);
    root.RegisterWindowExtensions(WindowExtensions);
}

Routine RegisterScreenAndWindowManagers::MoveUnderRoot() {
    // The move waits a frame, so it never happens in the same frame as the call.
    co_await NextFrame();
    SceneObject& root = TavrinGame::Instance()->Object();
    ScreenManager->Object().SetParent(root);
    WindowManager->Object().SetParent(root);
    // Comes last, as the lines above still read this component's fields. Only the component goes;
    // the managers live on under the root.
    DestroyComponent();
}

}  // namespace game
