#pragma once

#include <string>

#include "framework/prelude.h"

namespace framework {

// Makes the button on its object change to a screen.
class ChangeScreenButton : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    std::string ScreenID;

private:
    void Awake() override;
    void OnClick();
};

// Turns preloading off for good once the device has run short of memory. What is loaded goes when it is next closed.
class LowMemoryDetectionForPreload : public Component {
    void Awake() override;
    void OnLowMemory();
};

// A debugging aid: the back key stops and restarts time, and shows the canvas on its object meanwhile.
class PauseManager : public Component {
public:
    void DescribeMethods(Methods& m) override;
    void Check() const override;

    void Pause();
    void Quit();

private:
    void Start() override;
    void Update() override;
};

}  // namespace framework
