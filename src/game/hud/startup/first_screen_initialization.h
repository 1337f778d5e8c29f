#pragma once

#include "framework/core/loader/has_loading_routine.h"
#include "game/prelude.h"

namespace framework {
class LoaderDisplay;
}

namespace game {

// The loader's last step: waits for the saves, applies the player's settings and asks for the main screen.
class FirstScreenInitialization : public Component, public IHasLoadingRoutine {
public:
    Routine LoadingRoutine() override;
    float GetLoadingProgress() override { return _progress; }

private:
    Routine WaitForVideo();

    float _progress = 0;
};

// Marks the loader's screen, and names its display.
class LoadingScreen : public Component {
public:
    void Describe(Fields& f) override;

    Ref<framework::LoaderDisplay> LoaderDisplay;
};

}  // namespace game
