#pragma once

#include <string>
#include <vector>

#include "engine/anim/keyframe.h"
#include "engine/core/described.h"
#include "engine/core/value.h"

namespace engine {

class SceneObject;

// The keys of one property.
struct ClipTrack {
    std::string Property;  // as AnimatedProperty takes it
    int Channel = -1;      // 0 to 3 when only x, y, z or alpha is keyed
    std::vector<Keyframe<Value>> Keys;
    SourceLocation Where;
};

// A call of a component's method at a moment of a clip.
struct ClipEvent {
    void Fire(SceneObject& root) const;

    float Time = 0;
    std::string Method;  // "Hide", or "Panel:Hide" for one of a descendant
    Value Argument;
    SourceLocation Where;
};

// Keys and events for an object and its descendants; docs/animation.md shows how they are written.
class AnimationClip : public Described {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;
    // For the content build: throws a ValueError at the first track or event that does not fit the tree below `root`.
    void CheckAgainst(SceneObject& root) const;

    // As written, or else up to the last key or event.
    float Length() const { return _length; }
    const std::vector<ClipTrack>& Tracks() const { return _tracks; }
    // In order of time.
    const std::vector<ClipEvent>& Events() const { return _events; }

    bool Loop = false;

private:
    void AddEvents(float time, const Value& calls);

    Value _writtenTracks;
    Value _writtenEvents;
    float _length = 0;
    std::vector<ClipTrack> _tracks;
    std::vector<ClipEvent> _events;
};

}  // namespace engine
