#pragma once

#include "game/prelude.h"

namespace framework {
class ScreenManager;
class WindowManager;
}  // namespace framework

namespace game {

class WindowExtensions;

// Makes its scene's managers known to the game root, and then moves them under it so that they outlive any scene.
class RegisterScreenAndWindowManagers : public Component {
public:
    void Describe(Fields& f) override;

    Ref<framework::ScreenManager> ScreenManager;
    Ref<framework::WindowManager> WindowManager;
    Ref<game::WindowExtensions> WindowExtensions;

private:
    void Awake() override;
    void Start() override { StartRoutine(MoveUnderRoot()); }
    Routine MoveUnderRoot();
};

}  // namespace game
