/*
 * Plays one clip on its object, started by hand or on enabling, and moves it forward each frame
 * until it ends or is stopped.
 */
#include "engine/anim/clip_animation.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/methods.h"

namespace engine {

REGISTER_TYPE(ClipAnimation);

void ClipAnimation::Describe(Fields& f) {
    f.Required("Clip", _clip)("PlayAutomatically", PlayAutomatically);
}

void ClipAnimation::DescribeMethods(Methods& m) {
    m("Play", this, &ClipAnimation::Play)("Stop", this, &ClipAnimation::Stop);
}

void ClipAnimation::Play() {
    if (!_player) _player.emplace(Object());
    _isPlaying = true;
    _player->Begin(*_clip, {});
    _player->Show();
}

void ClipAnimation::OnEnable() {
    if (PlayAutomatically) Play();
}

void ClipAnimation::Update() {
    if (!_isPlaying) return;

    const float length = _clip->Length();
    float time = _player->Time() + Time::Delta();
    // With length 1 and time 2.3 it plays to the end twice and then to 0.3, so no round's events
    // are skipped.
    for (; _clip->Loop && length > 0 && time >= length; time -= length) {
        // An event on the way may have stopped it, or begun it again.
        if (!_player->PlayTo(length) || !_isPlaying) return;
        _player->Seek(0);
    }
    // When PlayTo gives false the flag is left alone, since an event may have begun the clip
    // again.
    if (_player->PlayTo(std::min(time, length)) && time >= length) _isPlaying = false;
}

}  // namespace engine
