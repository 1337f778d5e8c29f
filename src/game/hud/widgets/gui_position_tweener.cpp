/*
 * Flies an object along a path kept in viewport coordinates, which are turned into world positions
 * through the first camera at each placement. Run drives it all: it notes the start, waits, flies,
 * signals the arrival, waits again and signals the end. The target is read anew at each step of
 * the flight, so it can be changed on the way.
 */
#include "game/hud/widgets/gui_position_tweener.h"

#include "engine/core/fields.h"
#include "engine/render/camera.h"

namespace game {
namespace {

constexpr Vec3 OffScreen{2, 2, 0};

Vec3 WorldToViewport(Vec3 world) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Without a camera both conversions return the point as it is, so they still undo each other.
    return cameras.empty() ? world : cameras.front()->WorldToViewportPoint(world);
}

Vec3 ViewportToWorld(Vec3 viewport) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    return cameras.empty() ? viewport : cameras.front()->ViewportToWorldPoint(viewport);
}

}  // namespace

REGISTER_TYPE(GUIPositionTweener);

Ref<GUIPositionTweener> GUIPositionTweener::Tween(const Ref<RectTransform>& element, Vec3 worldTarget, float duration,
                                                  float scaleIncrease, float waitAfterArrival) {
    if (!element) return nullptr;
    // Delay is not among the parameters, so a tweener made here keeps the default of 0.
    return element->Object().AddComponent<GUIPositionTweener>([&](GUIPositionTweener& tweener) {
        tweener.SetTargetPosInScreenSpace(worldTarget);
        tweener.Duration = duration;
        tweener.ScaleIncrease = scaleIncrease;
        tweener.WaitForSecondsAfterReachingDestination = waitAfterArrival;
    });
}

void GUIPositionTweener::Describe(Fields& f) {
    f("Duration", Duration)("ScaleIncrease", ScaleIncrease)("Delay", Delay);
    f("WaitForSecondsAfterReachingDestination", WaitForSecondsAfterReachingDestination);
    f("TargetPosInViewport", TargetPosInViewport);
}

Vec3 GUIPositionTweener::TargetPosInScreenSpace() const {
    return ViewportToWorld(TargetPosInViewport);
}

void GUIPositionTweener::SetTargetPosInScreenSpace(Vec3 world) {
    TargetPosInViewport = WorldToViewport(world);
}

Routine GUIPositionTweener::Run() {
    // Read before Park moves the object away, or the flight would begin off the screen.
    const Vec3 start = WorldToViewport(GetTransform().Position());
    co_await Park(Delay);
    co_await Fly(start);
    SignalOnDestinationReached.Dispatch();
    // Leaves the object at its target for a frame before it may be parked.
    co_await NextFrame();
    co_await Park(WaitForSecondsAfterReachingDestination);
    SignalOnFinished.Dispatch();
}

Routine GUIPositionTweener::Fly(Vec3 from) {
    const Vec3 startScale = GetTransform().LocalScale();
    float covered = 0;
    // A Duration of 0 or less skips the loop, and with it the division by Duration, and the object
    // lands at once.
    for (float time = 0; time < Duration; time += Time::UnscaledDelta()) {
        // From -1 to 1. Its cube is quick at both ends and lingers in the middle, where the object is largest.
        const float phase = 2 * time / Duration - 1;
        // At a quarter of the time phase is -0.5 and eased is 0.4375; at half they are 0 and 0.5.
        // A step between those two covers 0.0625 / 0.5625, a ninth of what is left.
        const float eased = (phase * phase * phase + 1) / 2;
        // Each step takes a share of what is left, so the flight bends towards a target that has moved.
        if (covered < 1) from = Lerp(from, TargetPosInViewport, (eased - covered) / (1 - covered));
        covered = eased;
        PlaceAt(from);
        // The increase is added, not multiplied: with 0.5, a scale of 2 peaks at 2.5 halfway and
        // is back at 2 at the end.
        GetTransform().SetLocalScale(startScale + ScaleIncrease * (1 - phase * phase));
        co_await NextFrame();
    }
    // The loop stops before the last moment is drawn, so the exact target and scale are set here.
    PlaceAt(TargetPosInViewport);
    GetTransform().SetLocalScale(startScale);
}

Routine GUIPositionTweener::Park(float seconds) {
    // Returns before the object is moved, so without a wait it stays where it is.
    if (seconds <= 0) co_return;
    PlaceAt(OffScreen);
    co_await RealSeconds(seconds);
}

void GUIPositionTweener::PlaceAt(Vec3 viewportPoint) {
    GetTransform().SetPosition(ViewportToWorld(viewportPoint));
}

}  // namespace game
