/*
 * Moves a clip along by the scaled frame time, forwards or backwards, and signals its start and
 * end. PlayOnwards and PlayBack return the seconds they did not use, and Update feeds these into
 * the next pass. SetClip must come first, as it creates the player the rest relies on.
 */
#include "fx/animation/clip_playback.h"

namespace fx {

void ClipPlayback::SetClip(std::shared_ptr<AnimationClip> clip, WrapMode wrapMode) {
    _player.emplace(Object());
    _clip = std::move(clip);
    _wrapMode = wrapMode;
    _player->Begin(*_clip, {});
}

float ClipPlayback::NormalizedTime() const {
    return InverseLerp(0, _clip->Length(), _player->Time());
}

void ClipPlayback::SetNormalizedTime(float share) {
    _player->Seek(share * _clip->Length());
    _returning = false;
    // Only marks the start; ReachedStart goes out on the next forward step.
    _startIsDue = share == 0;
}

void ClipPlayback::Update() {
    float seconds = Time::Delta() * Speed;
    while (_playing && IsEnabled() && seconds > 0) {
        seconds = _returning ? PlayBack(seconds) : PlayOnwards(seconds);
        // A repeating clip of zero length would hand back its seconds forever.
        if (_clip->Length() == 0) break;
    }
}

float ClipPlayback::PlayOnwards(float seconds) {
    if (std::exchange(_startIsDue, false)) {
        _player->PlayTo(0);
        ReachedStart.Dispatch();
        if (!IsEnabled()) return 0;
    }
    // With length 2, time 1.9 and a step of 0.3, a loop carries 0.2 into its next round.
    const float beyondEnd = _player->Time() + seconds - _clip->Length();
    _player->PlayTo(std::min(_player->Time() + seconds, _clip->Length()));
    if (beyondEnd < 0) return 0;

    if (_wrapMode == WrapMode::Loop) SetNormalizedTime(0);
    _returning = _wrapMode == WrapMode::PingPong;
    const bool repeats = _wrapMode == WrapMode::Loop || _returning;
    _playing = repeats || _wrapMode == WrapMode::ClampForever;
    ReachedEnd.Dispatch();
    return repeats ? beyondEnd : 0;
}

float ClipPlayback::PlayBack(float seconds) {
    const float time = _player->Time() - seconds;
    _player->PlayTo(std::max(time, 0.0f));
    if (time > 0) return 0;
    SetNormalizedTime(0);
    return -time;
}

}  // namespace fx
