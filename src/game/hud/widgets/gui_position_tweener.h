#pragma once

#include "game/prelude.h"

namespace game {

// Flies its object across the screen in real time, swelling on the way. The target may move meanwhile.
// While it waits, before the flight and after it, the object is parked off the screen.
class GUIPositionTweener : public Component {
public:
    // Adds a tweener to the element, which sets off in the next frame. Empty without an element.
    static Ref<GUIPositionTweener> Tween(const Ref<RectTransform>& element, Vec3 worldTarget, float duration,
                                         float scaleIncrease, float waitAfterArrival);

    void Describe(Fields& f) override;

    // The target as a world position.
    Vec3 TargetPosInScreenSpace() const;
    void SetTargetPosInScreenSpace(Vec3 world);

    float Duration = 0.5f;
    float ScaleIncrease = 0.5f;
    float WaitForSecondsAfterReachingDestination = 0;
    float Delay = 0;
    Vec3 TargetPosInViewport{0};

    Signal<> SignalOnDestinationReached;
    Signal<> SignalOnFinished;

private:
    void Start() override { StartRoutine(Run()); }
    Routine Run();
    Routine Fly(Vec3 from);
    Routine Park(float seconds);
    void PlaceAt(Vec3 viewportPoint);
};

}  // namespace game
