/*
 * Turns requests to play a clip into ClipPlayback components, one at a time. PlayAnimation removes
 * the current playback and parks the clip in _waitingClip; a later Update builds the new playback
 * once the old component has gone. From then on the playback's ReachedStart and ReachedEnd signals
 * drive StartAnimation and EndAnimation, which decide when to remove it. _stopping and
 * _removeOnRestart carry a pending removal from one signal to the next.
 */
#include "fx/animation/animation_basic.h"

#include "engine/core/methods.h"
#include "engine/core/random.h"
#include "fx/core/registration.h"

namespace fx {
namespace {

// Raises the flag as it answers, so callers test the mode first; otherwise a mode not chosen would
// use up its one turn.
bool IsFirstTime(bool& done) {
    return !std::exchange(done, true);
}

}  // namespace

REGISTER_FX_TYPE(AnimationBasic);

void AnimationBasic::Describe(Fields& f) {
    f("Animations", Animations)("OnComepleteAnimationDefault", OnComepleteAnimationDefault)("_WrapMode", _wrapMode);
    f("_AutoPlayIntex", _autoPlay)("StartIndex", StartIndex)("_StartTimeMode", _startTimeMode);
}

void AnimationBasic::DescribeMethods(Methods& m) {
    m("PlayOnIndexForce", this, &AnimationBasic::PlayOnIndexForce);
    m("StopCurrentAnimation", this, &AnimationBasic::StopCurrentAnimation);
}

void AnimationBasic::Check() const {
    for (const auto& clip : Animations) {
        Require(clip != nullptr, "the list of animations has an empty entry");
        clip->CheckAgainst(Object());
    }
}

void AnimationBasic::OnEnable() {
    // Undoes the pause from OnDisable before anything else, so a clip that is kept runs on at
    // normal speed.
    ContinueCurrentAnimation();
    PlayOnIndexByType();
    SetStartTime();
}

void AnimationBasic::PlayOnIndex(int index, bool force) {
    // An index outside the list is ignored, which also covers an empty list.
    if (index >= 0 && index < std::ssize(Animations)) PlayAnimation(Animations[static_cast<std::size_t>(index)], force);
}

void AnimationBasic::PlayAnimation(std::shared_ptr<AnimationClip> clip, bool force) {
    _removeOnRestart = false;
    // Adopts a playback already on the object, such as one made by DebugAnimation. While a clip is
    // waiting, the component found could be one that is already being removed, so the search is
    // skipped.
    if (!_playback && !_waitingClip) _playback = GetComponent<ClipPlayback>();
    if (_playback && _playback->IsEnabled() && _playback->Clip() == clip && !force) return SetStartTime();
    RemovePlayback();
    _waitingClip = std::move(clip);
}

void AnimationBasic::PlayOnIndexByType() {
    const auto playRandom = [this] {
        PlayOnIndex(Random::Shared().Range(0, static_cast<int>(Animations.size())), false);
    };
    if (_autoPlay == AutoPlayIndex::Random) playRandom();
    if (_autoPlay == AutoPlayIndex::RandomOnce && IsFirstTime(_done.RandomIndex)) playRandom();
    if (_autoPlay == AutoPlayIndex::Index) PlayOnIndex();
    if (_autoPlay == AutoPlayIndex::IndexOnce && IsFirstTime(_done.Index)) PlayOnIndex();
}

void AnimationBasic::Update() {
    // A playback that was removed lingers until the end of its frame.
    if (!_waitingClip || GetComponent<ClipPlayback>()) return;
    _playback = Object().AddComponent<ClipPlayback>();
    _playback->SetClip(std::exchange(_waitingClip, nullptr), _wrapMode);
    _playback->ReachedStart.Add(this, &AnimationBasic::StartAnimation);
    _playback->ReachedEnd.Add(this, &AnimationBasic::EndAnimation);
    // Has to follow SetClip, because placing the time needs the player and the clip length set
    // there.
    SetStartTime();
    _playback->Play();
}

void AnimationBasic::SetStartTime() {
    if (!_playback) return;
    const auto startAtRandom = [this] { _playback->SetNormalizedTime(Random::Shared().Value()); };
    if (_startTimeMode == StartTime::Random) startAtRandom();
    if (_startTimeMode == StartTime::RandomOnce && IsFirstTime(_done.RandomStart)) startAtRandom();
    if (_startTimeMode == StartTime::FromStart) _playback->SetNormalizedTime(0);
    if (_startTimeMode == StartTime::FromStartOnce && IsFirstTime(_done.FromStart)) _playback->SetNormalizedTime(0);
}

void AnimationBasic::StopCurrentAnimation() {
    if (!_playback) return;
    // Removes nothing yet: it jumps to one end and lets the playback's next step signal it. At 0
    // StartAnimation removes the playback without a completion signal; at 1 EndAnimation removes
    // it and sends one.
    _playback->SetNormalizedTime(OnComepleteAnimationDefault ? 0 : 1);
    _playback->Play();
    _removeOnRestart = false;
    _stopping = true;
}

void AnimationBasic::PauseCurrentAnimation() {
    if (_playback) _playback->Speed = 0;
}

void AnimationBasic::ContinueCurrentAnimation() {
    if (!_playback) return;
    _playback->Speed = 1;
    _playback->Play();
}

void AnimationBasic::StartAnimation() {
    if (_stopping || (_removeOnRestart && _wrapMode == WrapMode::Default)) RemovePlayback();
}

void AnimationBasic::EndAnimation() {
    // Other wrap modes reach the end without being finished, so only a stop lets them complete.
    if (_wrapMode != WrapMode::Default && !_stopping) return;
    if (OnComepleteAnimationDefault && !_stopping) {
        _playback->SetNormalizedTime(0);
        _playback->Play();
        // The playback stays for one more start, so that the first pose is applied before
        // StartAnimation removes it.
        _removeOnRestart = true;
    } else {
        RemovePlayback();
    }
    // Sent last, because a listener may request another clip and so clear the _playback that the
    // branches above use.
    SIGNAL_ANIMATION_COMPLETED.Dispatch(*this);
}

void AnimationBasic::RemovePlayback() {
    // A stop that stayed pending would end the next clip as soon as it began.
    _stopping = false;
    if (!_playback) return;
    // Disabling takes effect at once, while the component lingers until the frame ends; it also
    // breaks the loop in ClipPlayback::Update when this runs inside one of its signals.
    _playback->SetEnabled(false);
    std::exchange(_playback, nullptr)->DestroyComponent();
}

void AnimationBasic::DebugAnimation() {
    if (Animations.empty()) return;
    const Ref<ClipPlayback> preview = Object().GetOrAddComponent<ClipPlayback>();
    preview->SetClip(Animations.front(), _wrapMode);
    preview->Play();
}

}  // namespace fx
