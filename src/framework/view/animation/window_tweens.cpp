/*
 * Opens and closes windows with tweens, in two ways. A tween segment plays its animations on one
 * target and passes the end of its group on to the segment's state. The presets controller plays
 * up to three layers in a single group, which counts as one part however many tweens it has. Both
 * stop their group before they set a look.
 */
#include "framework/view/animation/window_tweens.h"

#include "engine/core/fields.h"

namespace framework {

REGISTER_TYPE(WindowTweenSegment);
REGISTER_TYPE(WindowTweenSegments);
REGISTER_TYPE(WindowTweenPreset);
REGISTER_TYPE(WindowAnimationPresetsController);

void AWindowTweenSegment::Describe(Fields& f) {
    f("AnimationTarget", AnimationTarget);
}

void AWindowTweenSegment::ShowLook(bool opened) {
    // A tween left running would go on writing over the look set next.
    _playing.Stop();
    TweenGroup::ShowState(Animations(), AnimationTarget, opened);
}

bool AWindowTweenSegment::Play(bool opening) {
    // One group serves both directions, so the handler of the previous run has to go before the
    // new one is added.
    _playing.OnFinished.Clear();
    _playing.OnFinished.Add(
        this, opening ? &AWindowTweenSegment::OnOpenAnimationFinished : &AWindowTweenSegment::OnCloseAnimationFinished);
    _playing.Play(Animations(), AnimationTarget, opening);
    // False if the target is missing or the entries are all empty, in which case the segment
    // finishes at once.
    return _playing.IsPlaying();
}

void WindowTweenSegment::Describe(Fields& f) {
    AWindowTweenSegment::Describe(f);
    f("TweenAnimation", TweenAnimation);
}

void WindowTweenSegments::Describe(Fields& f) {
    AWindowTweenSegment::Describe(f);
    f("TweenAnimations", TweenAnimations);
}

void WindowTweenPreset::Describe(Fields& f) {
    f("Content", Content)("Background", Background)("Foreground", Foreground)("Sound", Sound);
}

void WindowAnimationPresetsController::Describe(Fields& f) {
    AWindowAnimationController::Describe(f);
    f("Content", Content)("Background", Background)("Foreground", Foreground)("TimeScale", TimeScale);
    f("OpenAnimationPreset", OpenAnimationPreset)("FlipOpenAnimation", FlipOpenAnimation);
    f("CloseAnimationPreset", CloseAnimationPreset)("FlipCloseAnimation", FlipCloseAnimation);
}

void WindowAnimationPresetsController::ShowLook(bool opened) {
    _playing.Stop();
    // Undoes what the last closing did to properties that the opening leaves alone.
    if (CloseAnimationPreset) ShowPreset(*CloseAnimationPreset, FlipCloseAnimation);
    // Comes last, so that the opening wins where both presets set the same property. Opened
    // without a flip shows the end state, opened with a flip the start state, and closed the
    // reverse.
    if (OpenAnimationPreset) ShowPreset(*OpenAnimationPreset, opened != FlipOpenAnimation);
}

void WindowAnimationPresetsController::PlayParts(bool opening) {
    if (!opening && CloseAnimationPreset) {
        PlayPreset(*CloseAnimationPreset, !FlipCloseAnimation);
    } else if (OpenAnimationPreset) {
        // Also serves a closing without its own preset: unflipped, false != false gives false, so
        // the opening runs backwards; flipped, it runs forwards.
        PlayPreset(*OpenAnimationPreset, opening != FlipOpenAnimation);
    }
    // If no tween has started, no part is added, and the caller's own EndPart completes the run.
    if (!_playing.IsPlaying()) return;
    _playing.OnFinished.Add(this, &WindowAnimationPresetsController::OnTweensFinished);
    BeginPart();
}

void WindowAnimationPresetsController::FinishParts() {
    if (!_playing.IsPlaying()) return;
    // Finish sends no signal, so the part is ended by hand below.
    _playing.Finish();
    EndPart();
}

void WindowAnimationPresetsController::ShowPreset(const WindowTweenPreset& preset, bool end) const {
    TweenGroup::ShowState(preset.Content, Content, end);
    TweenGroup::ShowState(preset.Background, Background, end);
    TweenGroup::ShowState(preset.Foreground, Foreground, end);
}

void WindowAnimationPresetsController::PlayPreset(const WindowTweenPreset& preset, bool forwards) {
    Sound::Play(preset.Sound);
    // All three add to the same count, so OnFinished waits for the slowest layer. An empty layer
    // adds nothing.
    _playing.Play(preset.Content, Content, forwards, TimeScale);
    _playing.Play(preset.Background, Background, forwards, TimeScale);
    _playing.Play(preset.Foreground, Foreground, forwards, TimeScale);
}

}  // namespace framework
