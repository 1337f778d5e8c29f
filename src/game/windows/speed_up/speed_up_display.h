#pragma once

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

class Economy;
class SpeedMultiplier;

// Marks the end of the time bar in which nitro runs; the shop's upgrade makes it longer.
class NitroDisplayController : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    void Initialize(const Ref<SpeedMultiplier>& speedEffect);
    void UpdateNitroFillImage();

private:
    void OnShow() override;
    void OnHide() override;

    Ref<Image> _nitroFillImage;
    float _rangeMin = 0;
    float _rangeMax = 1;

    Ref<SpeedMultiplier> _speedEffect;
    Ref<Economy> _economy;
};

// How a mode shows the speed-up time that is stored up: a clock, a bar and perhaps a needle. Its animator is told
// "Active" and "Nitro", and gets the trigger "Refill" when time has been added.
class SpeedUpDisplay : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    void Prepare(const Ref<SpeedMultiplier>& speedEffect);
    void UpdateTimeDisplay(double seconds);
    void PlayRefill();

    bool NitroActive() const { return _nitroActive; }

private:
    void UpdateNitro(float seconds);

    Ref<Text> _timeRemainingDisplay;
    Ref<Text> _nitroTimeRemainingDisplay;
    Ref<Image> _timeRemainingBar;
    Ref<Animator> _bottleAnimator;
    Ref<NitroDisplayController> _nitroDisplay;
    float _rangeMin = 0;
    float _rangeMax = 1;
    Ref<Transform> _arrow;
    float _arrowRotationMin = 0;
    float _arrowRotationMax = 1;

    Ref<SpeedMultiplier> _speedEffect;
    bool _nitroActive = false;
};

}  // namespace game
