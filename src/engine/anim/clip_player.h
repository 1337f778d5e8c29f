#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animated_property.h"
#include "engine/anim/animation_clip.h"

namespace engine {

// Plays one clip after another on the tree below an object. It remembers what each property was before a clip took it,
// and puts that back when a clip begins that does not key it. The clips must outlive the player.
class ClipPlayer {
public:
    struct Options {
        float StartTime = 0;     // earlier events are left out
        float BlendSeconds = 0;  // from the pose that is showing
        bool Hold = false;       // what the clip does not key stays as it is
    };

    explicit ClipPlayer(SceneObject& root) : _root(root) {}

    // Writes nothing yet.
    void Begin(const AnimationClip& clip, Options options);
    // Puts every property back, and forgets the clip.
    void Release();

    float Time() const { return _time; }
    void AdvanceBlend(float seconds) { _blendLeft = std::max(0.0f, _blendLeft - seconds); }
    // Moves the playhead. Forwards, it stops at each event on the way to show that moment and fire it. Answers false
    // if that, or anything else it set off, began another clip or released this one.
    bool PlayTo(float time);
    // Moves the playhead without showing anything; the events from there on are due again.
    void Seek(float time);
    void Show();

private:
    struct Slot {
        std::string Name;
        AnimatedProperty Property;
        Vec4 Rest = {};
        Vec4 BlendFrom = {};
        ChannelMask Taken = 0;
        ChannelMask Returning = 0;
    };

    struct BoundTrack {
        const ClipTrack* Source;
        std::size_t SlotIndex;
        ChannelMask Mask = AllChannels;
        std::vector<Keyframe<Vec4>> Keys = {};  // none for a property without channels
        std::size_t AssignedKey = 0;
    };

    std::vector<BoundTrack>& TracksOf(const AnimationClip& clip);
    BoundTrack Bind(const ClipTrack& track);
    void Blend(Slot& slot, Vec4 goal, ChannelMask mask);
    void ShowTrack(BoundTrack& track);

    Ref<SceneObject> _root;
    std::deque<Slot> _slots;  // never moved: a hook may add one while another is being written
    std::map<const AnimationClip*, std::vector<BoundTrack>> _bound;

    const AnimationClip* _clip = nullptr;
    unsigned _serial = 0;  // changes with every Begin and Release
    float _time = 0;
    std::size_t _nextEvent = 0;
    float _blendSeconds = 0;
    float _blendLeft = 0;
    bool _showing = false;  // the properties hold this moment, so code may change them without a fight
};

}  // namespace engine
