#pragma once

#include <memory>

#include "engine/audio/sound.h"
#include "framework/view/animation/tween_group.h"
#include "framework/view/animation/window_animation_segment.h"

namespace framework {

// A segment that plays tween animations on one object: forwards to open, backwards to close.
class AWindowTweenSegment : public AWindowAnimationSegment {
public:
    void Describe(Fields& f) override;

    Ref<SceneObject> AnimationTarget;

protected:
    virtual framework::TweenAnimations Animations() const = 0;

private:
    void ShowLook(bool opened) override;
    bool Play(bool opening) override;

    TweenGroup _playing;
};

class WindowTweenSegment : public AWindowTweenSegment {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<ATweenAnimation> TweenAnimation;

private:
    framework::TweenAnimations Animations() const override { return {TweenAnimation}; }
};

class WindowTweenSegments : public AWindowTweenSegment {
public:
    void Describe(Fields& f) override;

    framework::TweenAnimations TweenAnimations;

private:
    framework::TweenAnimations Animations() const override { return TweenAnimations; }
};

// The tween animations for each of a window's three layers.
class WindowTweenPreset : public Described {
public:
    void Describe(Fields& f) override;

    TweenAnimations Content;
    TweenAnimations Background;
    TweenAnimations Foreground;
    // Played as the animations begin.
    SoundClipPtr Sound;
};

// Animates a window's layers by presets. Without a close preset, it closes by playing the opening backwards.
class WindowAnimationPresetsController : public AWindowAnimationController {
public:
    void Describe(Fields& f) override;

    Ref<SceneObject> Content;
    Ref<SceneObject> Background;
    Ref<SceneObject> Foreground;
    std::shared_ptr<WindowTweenPreset> OpenAnimationPreset;
    std::shared_ptr<WindowTweenPreset> CloseAnimationPreset;
    // Play that preset from its end to its start.
    bool FlipOpenAnimation = false;
    bool FlipCloseAnimation = false;
    float TimeScale = 1;

private:
    bool HasParts() const override { return OpenAnimationPreset != nullptr; }
    void ShowLook(bool opened) override;
    void PlayParts(bool opening) override;
    void FinishParts() override;
    void ShowPreset(const WindowTweenPreset& preset, bool end) const;
    void PlayPreset(const WindowTweenPreset& preset, bool forwards);
    void OnTweensFinished() { EndPart(); }

    TweenGroup _playing;
};

}  // namespace framework
