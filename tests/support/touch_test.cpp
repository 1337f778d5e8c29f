/*
 * Turns taps and drags into touches pushed to Input, and runs the engine after each, so that one
 * is handled before the next is sent.
 */
#include "support/touch_test.h"

#include "engine/render/camera.h"
#include "engine/ui/screen_geometry.h"

namespace test {

ScreenSpot::ScreenSpot(const Ref<SceneObject>& object) : Point(ScreenBounds(object->GetTransform()).Center()) {}

Ref<SceneObject> TouchTest::MakeCanvas(const std::string& children) {
    if (!Camera::Main()) Make("{name: Camera, z: -10, components: {Camera: {IsMain: true, Clears: true}}}");
    std::string yaml = "name: Canvas\ncomponents: {Canvas: {}}\nchildren:\n ";
    // Moves every line one column in, so that the caller's map nests under `children:`.
    for (const char character : children) yaml += character == '\n' ? "\n " : std::string(1, character);
    return Make(yaml);
}

void TouchTest::Tap(ScreenSpot spot) {
    PointerDown(spot);
    PointerUp(spot);
}

void TouchTest::Drag(ScreenSpot from, ScreenSpot to, double seconds) {
    PointerDown(from);
    // At least one step, so that a drag of zero seconds still moves to its end before it lets go.
    const int steps = std::max(RoundToInt(seconds / FrameSeconds), 1);
    for (int step = 1; step <= steps; ++step) {
        PointerMove(Lerp(from.Point, to.Point, static_cast<float>(step) / static_cast<float>(steps)));
    }
    PointerUp(to);
}

void TouchTest::Send(Touch::Phase phase, ScreenSpot spot, int finger) {
    Input::Push({phase, finger, spot.Point});
    RunFrames();
}

}  // namespace test
