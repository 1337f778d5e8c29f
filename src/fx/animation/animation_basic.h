#pragma once

#include <memory>
#include <vector>

#include "fx/animation/clip_playback.h"

namespace fx {

// Plays one of a list of clips on its object, and tells when that has ended. Each clip gets a fresh ClipPlayback, on a
// later frame than it was asked for.
class AnimationBasic : public Component {
public:
    // Which clip plays on enabling, and where it starts. The Once kinds act only the first time.
    enum class AutoPlayIndex { Random, RandomOnce, Index, IndexOnce, None };
    BOOST_DESCRIBE_NESTED_ENUM(AutoPlayIndex, Random, RandomOnce, Index, IndexOnce, None)
    enum class StartTime { Random, RandomOnce, FromStart, FromStartOnce };
    BOOST_DESCRIBE_NESTED_ENUM(StartTime, Random, RandomOnce, FromStart, FromStartOnce)

    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;
    void Check() const override;

    void PlayOnIndex() { PlayOnIndex(StartIndex, false); }
    void PlayOnIndexForce() { PlayOnIndex(StartIndex, true); }
    void PlayOnIndex(int index, bool force);
    // Without force, the clip that is playing already is only placed by SetStartTime.
    void PlayAnimation(std::shared_ptr<AnimationClip> clip, bool force);
    void PlayOnIndexByType();
    void StopCurrentAnimation();
    void PauseCurrentAnimation();
    void ContinueCurrentAnimation();
    void SetStartTime();
    void ResetOnceSetttings() { _done = {}; }
    // For a tool's preview: plays the first clip at once, with none of the rules above.
    void DebugAnimation();

    Signal<AnimationBasic&> SIGNAL_ANIMATION_COMPLETED;

    std::vector<std::shared_ptr<AnimationClip>> Animations;
    bool OnComepleteAnimationDefault = false;  // ends in the clip's first pose
    int StartIndex = 0;

private:
    struct OnceFlags {
        bool Index = false;
        bool RandomIndex = false;
        bool FromStart = false;
        bool RandomStart = false;
    };

    void OnEnable() override;
    void OnDisable() override { PauseCurrentAnimation(); }
    void OnDestroy() override { RemovePlayback(); }
    void Update() override;

    void StartAnimation();
    void EndAnimation();
    void RemovePlayback();

    WrapMode _wrapMode = WrapMode::Default;
    AutoPlayIndex _autoPlay = AutoPlayIndex::None;
    StartTime _startTimeMode = StartTime::FromStartOnce;

    Ref<ClipPlayback> _playback;
    std::shared_ptr<AnimationClip> _waitingClip;
    OnceFlags _done;
    bool _removeOnRestart = false;
    bool _stopping = false;
};

}  // namespace fx
