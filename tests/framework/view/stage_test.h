#pragma once

#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_manager.h"
#include "support/touch_test.h"

namespace test {

using namespace framework;

// A game's persistent scene with two screens that swipe, and windows of every sort.
class StageTest : public TouchTest {
protected:
    static constexpr const char* Home = "stage/home";
    static constexpr const char* Away = "stage/away";

    StageTest();

    // `screenFields` overrides fields of the screen manager.
    void LoadStage(const std::string& screenFields = "{}");
    void GoTo(std::string_view screen);
    void PressBack();
    // Long enough for any opening or closing.
    void Settle() { RunSeconds(0.6); }

    Ref<WindowManager> _windows;
    Ref<ScreenManager> _screens;
};

}  // namespace test
