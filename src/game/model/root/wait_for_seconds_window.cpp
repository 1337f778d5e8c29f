/*
 * Adds up real frame times, each multiplied by the window's current WindowTimeScale, so a scale of
 * 0 holds the wait and 2 halves it.
 */
#include "game/model/root/wait_for_seconds_window.h"

#include "framework/view/windows/window_controller.h"

namespace game {

Routine WaitForSecondsWindow(Ref<BaseWindowController> windowController, float time) {
    double counted = 0;
    while (counted < time) {
        const double before = Time::Real();
        co_await NextFrame();
        counted += (Time::Real() - before) * windowController->WindowTimeScale;
    }
}

}  // namespace game
