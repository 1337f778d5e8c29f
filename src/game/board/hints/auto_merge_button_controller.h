#pragma once

#include <vector>

#include "game/hud/buttons/multi_state_button.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace framework {
class TimerDisplay;
}

namespace game {

class VideoButton;

// Starts automatic merging: briefly for free unless it is cooling down, or for longer after a video.
class AutoMergeButtonController : public MultiStateButton {
public:
    void Describe(Fields& f) override;

private:
    void Start() override;
    void OnShow() override;
    void OnHide() override;

    void OnFreeButtonClicked();
    void OnVideoWatched();
    void UpdateState();
    void UpdateCooldown(double seconds);

    std::vector<Ref<SceneObject>> _runningStateObjects;
    std::vector<Ref<SceneObject>> _cooldownStateObjects;
    std::vector<Ref<SceneObject>> _notRunningStateObjects;
    Ref<Button> _freeButton;
    Ref<VideoButton> _videoButton;
    Ref<Image> _cooldownFill;
    Ref<TimerDisplay> _timerDisplay;
    Ref<Text> _textSecVideo;
};

}  // namespace game
