#pragma once

#include <memory>
#include <optional>

#include "engine/anim/clip_player.h"
#include "fx/prelude.h"

namespace fx {

// Default and Once stop at the clip's end; ClampForever goes on holding it.
BOOST_DEFINE_ENUM_CLASS(WrapMode, Default, Once, Loop, PingPong, ClampForever)

// Plays one clip, without states. What the clip has changed stays so when this is removed.
class ClipPlayback : public Component {
public:
    void SetClip(std::shared_ptr<AnimationClip> clip, WrapMode wrapMode);
    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }

    void Play() { _playing = true; }
    float NormalizedTime() const;
    void SetNormalizedTime(float share);

    float Speed = 1;
    // The playhead is at that end of the clip.
    Signal<> ReachedStart;
    Signal<> ReachedEnd;

private:
    void Update() override;
    // Answers the seconds that are left after reaching an end.
    float PlayOnwards(float seconds);
    float PlayBack(float seconds);

    std::shared_ptr<AnimationClip> _clip;
    std::optional<ClipPlayer> _player;
    WrapMode _wrapMode = WrapMode::Default;
    bool _playing = false;
    bool _returning = false;
    bool _startIsDue = true;
};

}  // namespace fx
