#pragma once

#include "engine/scene/input.h"
#include "support/engine_test.h"

namespace test {

// A place on the screen: a point in pixels from the lower left, or the middle of an object on a canvas.
struct ScreenSpot {
    ScreenSpot(Vec2 point) : Point(point) {}
    ScreenSpot(float x, float y) : Point(x, y) {}
    ScreenSpot(const Ref<SceneObject>& object);
    template <std::derived_from<Component> T>
    ScreenSpot(const Ref<T>& component) : ScreenSpot(Ref<SceneObject>(component->Object())) {}

    Vec2 Point;
};

// An engine test that touches the screen as a player does: through Input, so that whatever is in the way catches it.
class TouchTest : public EngineTest {
protected:
    // Makes a root canvas, and a main camera if there is none. `children` is a YAML map as under `children:`.
    // On the usual screen of 540 x 960, a unit of the canvas is half a pixel.
    Ref<SceneObject> MakeCanvas(const std::string& children = "{}");

    void Tap(ScreenSpot spot);
    // Presses, moves at an even speed and lets go.
    void Drag(ScreenSpot from, ScreenSpot to, double seconds = 0.3);

    // The same by hand; each step takes a frame.
    void PointerDown(ScreenSpot spot, int finger = 0) { Send(Touch::Phase::Down, spot, finger); }
    void PointerMove(ScreenSpot spot, int finger = 0) { Send(Touch::Phase::Move, spot, finger); }
    void PointerUp(ScreenSpot spot, int finger = 0) { Send(Touch::Phase::Up, spot, finger); }

private:
    void Send(Touch::Phase phase, ScreenSpot spot, int finger);
};

}  // namespace test
