/*
 * Turns the written tracks and events of a clip into the lists that are played, and checks these
 * against a tree of objects. OnFieldsChanged rebuilds both lists from the written values and works
 * out the length. The lists hold paths rather than objects, so CheckAgainst and Fire resolve them
 * below whatever root they are given.
 */
#include "engine/anim/animation_clip.h"

#include <fmt/core.h>

#include "engine/anim/animated_property.h"
#include "engine/core/fields.h"

namespace engine {
namespace {

ClipTrack ReadTrack(const Value::Entry& entry) {
    ClipTrack track{.Property = entry.Key, .Keys = ReadKeyframes(entry.Item), .Where = entry.Item.Where};
    if (track.Keys.empty()) entry.Item.Fail("a track needs a key");

    constexpr std::string_view channelSuffixes[] = {".x", ".y", ".z", ".a"};
    // "Image.Color.a" becomes the property "Image.Color" with channel 3, while a key without such
    // a suffix keeps channel -1. The test reads the entry's whole key, so no more than one suffix
    // is cut off.
    for (int channel = 0; channel < 4; ++channel) {
        if (!entry.Key.ends_with(channelSuffixes[channel])) continue;
        track.Channel = channel;
        track.Property.resize(track.Property.size() - 2);
    }
    return track;
}

// A key is tested by converting it and dropping the result. One without channels can only be
// tested by assigning it, so the tree keeps the value of the last such key.
void CheckTrack(const ClipTrack& track, SceneObject& root) {
    AnimatedProperty property(MemberPath::Resolve(root, track.Property));
    Require(track.Channel < 0 || (property.HasChannels() && !property.IsSwitch()),
            "only vectors and colours have an x, y, z or a");
    for (const Keyframe<Value>& key : track.Keys) {
        if (track.Channel >= 0) {
            key.Value.AsNumber();
        } else if (property.HasChannels()) {
            property.Decode(key.Value);
        } else {
            property.Assign(key.Value);
        }
    }
}

void CheckEvent(const ClipEvent& event, SceneObject& root) {
    const auto [object, method] = MemberPath::Resolve(root, event.Method);
    Require(object->HasMethod(method), fmt::format("no component of '{}' lists a method '{}'", object->Name(), method));
}

}  // namespace

REGISTER_TYPE(AnimationClip);

void ClipEvent::Fire(SceneObject& root) const {
    const auto [object, method] = MemberPath::Resolve(root, Method);
    if (!object->CallMethod(method, Argument)) throw std::runtime_error("Nothing takes the clip event " + Method);
}

void AnimationClip::Describe(Fields& f) {
    f("Tracks", _writtenTracks)("Events", _writtenEvents)("Length", _length)("Loop", Loop);
}

void AnimationClip::OnFieldsChanged() {
    _tracks.clear();
    _events.clear();
    float lastMoment = 0;
    if (!_writtenTracks.IsNull()) {
        for (const Value::Entry& entry : _writtenTracks.AsMap()) {
            lastMoment = std::max(lastMoment, _tracks.emplace_back(ReadTrack(entry)).Keys.back().Time);
        }
    }

    Value timed = _writtenEvents.IsNull() ? Value(Value::Map()) : Value(_writtenEvents.AsMap());
    // "end" stands for a moment that is known only once the length is, so it is kept out of the
    // timed events and added last.
    timed.Erase("end");
    for (const Keyframe<Value>& key : ReadKeyframes(timed)) {
        if (_length > 0 && key.Time > _length) key.Value.Fail("this event lies beyond the clip's Length");
        AddEvents(key.Time, key.Value);
        lastMoment = std::max(lastMoment, key.Time);
    }
    // Without a written Length, a last key at 0.5 and a last event at 0.8 give 0.8, and the "end"
    // calls are placed there too. No event lies later than that, so adding them last keeps the
    // order of time.
    if (_length <= 0) _length = lastMoment;
    if (const Value* calls = _writtenEvents.Find("end")) AddEvents(_length, *calls);
}

// A text is a call without an argument, a map gives one call for each entry with its value as the
// argument, and a list may mix both. All of them share the same time.
void AnimationClip::AddEvents(float time, const Value& calls) {
    if (calls.IsList()) {
        for (const Value& call : calls.AsList()) AddEvents(time, call);
    } else if (calls.IsMap()) {
        for (const auto& [method, argument] : calls.AsMap()) _events.push_back({time, method, argument, calls.Where});
    } else {
        _events.push_back({time, calls.AsText(), {}, calls.Where});
    }
}

void AnimationClip::CheckAgainst(SceneObject& root) const {
    for (const ClipTrack& track : _tracks) detail::RunCheck(track.Where, [&] { CheckTrack(track, root); });
    for (const ClipEvent& event : _events) detail::RunCheck(event.Where, [&] { CheckEvent(event, root); });
}

}  // namespace engine
