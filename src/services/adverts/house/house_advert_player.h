#pragma once

#include "services/adverts/house/house_advert.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace services {

class SimulatedAdCountdownCloseButton;

// Plays an advert over the whole screen. It ends by itself when its time has run out, or earlier by its close button
// or the back key. A video may be given up at once; an interstitial's close button comes after a countdown, and the
// back key only with it. Its object is active only meanwhile, and the music is silent.
class HouseAdvertPlayer : public Component {
public:
    // Told whether the advert ran to its end, once it is off the screen.
    using EndCallback = Callback<void(bool)>;

    void Describe(Fields& f) override;

    bool IsPlaying() const;
    void Play(const HouseAdvert& advert, float seconds, bool isRewarded, EndCallback onEnd);
    void SetPaused(bool paused) { _isPaused = paused; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Cancel() { End(false); }
    void End(bool completed);

    Ref<HouseAdvertView> _view;
    Ref<SimulatedAdCountdownCloseButton> _closeCountdown;
    Ref<Button> _closeButton;
    // Tells the player what staying is for, and how much of the video is still to come.
    Ref<SceneObject> _rewardNote;
    Ref<Image> _rewardProgress;

    float _seconds = 0;
    float _secondsLeft = 0;
    bool _isPaused = false;
    EndCallback _onEnd;
};

}  // namespace services
