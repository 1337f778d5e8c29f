#pragma once

#include <memory>
#include <optional>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Plays a single clip on its object and the descendants, for when there is nothing for an Animator to choose.
// Disabling it freezes it.
class ClipAnimation : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;
    void Check() const override { _clip->CheckAgainst(Object()); }

    // From the beginning.
    void Play();
    // Leaves everything as it is just now.
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    // Begins again each time that it is enabled.
    bool PlayAutomatically = true;

private:
    void OnEnable() override;
    void Update() override;

    std::shared_ptr<AnimationClip> _clip;
    std::optional<ClipPlayer> _player;
    bool _isPlaying = false;
};

}  // namespace engine
