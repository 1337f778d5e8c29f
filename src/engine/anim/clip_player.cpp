/*
 * Binds a clip's tracks to slots, one for each property name, and writes the pose of a moment into
 * them. Begin decides for each slot which channels are taken and which go back to rest, then
 * seeks. PlayTo moves the playhead and calls Show, which writes the returning channels first and
 * the tracks after. Events and writes may call Begin or Release midway, so both methods compare
 * _serial before they go on.
 */
#include "engine/anim/clip_player.h"

#include "engine/core/guard.h"

namespace engine {
namespace {

constexpr std::size_t NoKey = SIZE_MAX;

}  // namespace

void ClipPlayer::Begin(const AnimationClip& clip, Options options) {
    // Binding comes first because it may add slots, and the loop below must record their rest
    // values too.
    std::vector<BoundTrack>& tracks = TracksOf(clip);
    for (Slot& slot : _slots) {
        slot.BlendFrom = slot.Property.Get();
        // Channels in Taken keep the rest value they had, since their current value is a clip's
        // work; the others adopt the current one.
        slot.Rest = ReplaceChannels(slot.BlendFrom, slot.Rest, slot.Taken);
        slot.Returning = options.Hold ? 0 : slot.Taken;
    }
    for (BoundTrack& track : tracks) {
        track.AssignedKey = NoKey;
        Slot& slot = _slots[track.SlotIndex];
        // An object that has switched itself off must not be switched on again by the clean-up.
        if (!slot.Property.IsActivityOf(*_root)) slot.Taken |= track.Mask;
        slot.Returning &= ~track.Mask;
    }
    _clip = &clip;
    ++_serial;
    _blendSeconds = _blendLeft = options.BlendSeconds;
    Seek(options.StartTime);
}

void ClipPlayer::Release() {
    _clip = nullptr;
    ++_serial;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        slot.Returning = 0;
        // Taken is cleared before Set runs, so a hook that begins a clip from here finds the slot
        // already given back.
        if (slot.Taken) slot.Property.Set(slot.Rest, std::exchange(slot.Taken, 0));
    }
}

void ClipPlayer::Seek(float time) {
    const std::vector<ClipEvent>& events = _clip->Events();
    _nextEvent =
        static_cast<std::size_t>(std::ranges::lower_bound(events, time, {}, &ClipEvent::Time) - events.begin());
    _time = time;
    _showing = false;
}

bool ClipPlayer::PlayTo(float time) {
    const unsigned serial = _serial;
    const std::vector<ClipEvent>& events = _clip->Events();
    const auto show = [this](float moment) {
        if (std::exchange(_time, moment) != moment || !_showing) Show();
    };
    while (_serial == serial && _nextEvent < events.size() && events[_nextEvent].Time <= time) {
        const float moment = events[_nextEvent].Time;
        // The index moves past the whole group before anything fires, so that a Seek made by an
        // event is not overwritten.
        const std::size_t first = _nextEvent;
        while (_nextEvent < events.size() && events[_nextEvent].Time == moment) ++_nextEvent;
        const std::span due(events.data() + first, _nextEvent - first);
        // The events of one moment all fire, even if its pose or one of them stops the clip.
        show(moment);
        for (const ClipEvent& event : due) {
            if (_root) Guarded(*_root, [&] { event.Fire(*_root); });
        }
    }
    if (_serial == serial) show(time);
    return _serial == serial;
}

void ClipPlayer::Show() {
    if (!_clip) return;
    // Switching an object on or off runs hooks, which may begin another clip.
    const unsigned serial = _serial;
    std::vector<BoundTrack>& tracks = TracksOf(*_clip);
    _showing = _blendLeft == 0;
    for (std::size_t i = 0; i < _slots.size() && _serial == serial; ++i) {
        Slot& slot = _slots[i];
        const ChannelMask returning = slot.Returning;
        // After the blend the returning channels are written a last time and no longer count as
        // taken; during it they stay in both masks.
        if (_showing) slot.Taken &= ~std::exchange(slot.Returning, 0);
        if (returning) Blend(slot, slot.Rest, returning);
    }
    for (std::size_t i = 0; i < tracks.size() && _serial == serial; ++i) ShowTrack(tracks[i]);
}

void ClipPlayer::ShowTrack(BoundTrack& track) {
    Slot& slot = _slots[track.SlotIndex];
    if (!track.Keys.empty()) return Blend(slot, Interpolate(track.Keys, _time), track.Mask);
    const std::size_t key = KeyIndexAt(track.Source->Keys, _time);
    if (std::exchange(track.AssignedKey, key) != key) slot.Property.Assign(track.Source->Keys[key].Value);
}

void ClipPlayer::Blend(Slot& slot, Vec4 goal, ChannelMask mask) {
    const bool blending = _blendLeft > 0 && !slot.Property.IsSwitch();
    // The weight of the old pose falls from 1 to 0: with 0.05 of 0.2 seconds left it is 0.25, so a
    // goal of 10 and an old value of 2 give 8.
    slot.Property.Set(blending ? LerpUnclamped(goal, slot.BlendFrom, _blendLeft / _blendSeconds) : goal, mask);
}

std::vector<ClipPlayer::BoundTrack>& ClipPlayer::TracksOf(const AnimationClip& clip) {
    // Entries of a map stay in place when another clip is bound, so the reference that Show holds
    // survives a nested Begin.
    const auto [entry, isNew] = _bound.try_emplace(&clip);
    std::vector<BoundTrack>& tracks = entry->second;
    if (!isNew) return tracks;
    for (const ClipTrack& track : clip.Tracks()) Guarded(*_root, [&] { tracks.push_back(Bind(track)); });
    return tracks;
}

ClipPlayer::BoundTrack ClipPlayer::Bind(const ClipTrack& track) {
    const auto known = std::ranges::find(_slots, track.Property, &Slot::Name);
    // For an unknown name this index equals the number of slots, which is where push_back then
    // puts the new one.
    BoundTrack bound{&track, static_cast<std::size_t>(known - _slots.begin())};
    if (known == _slots.end()) {
        _slots.push_back({track.Property, AnimatedProperty(MemberPath::Resolve(*_root, track.Property))});
    }

    const AnimatedProperty& property = _slots[bound.SlotIndex].Property;
    if (!property.HasChannels()) return bound;
    if (track.Channel >= 0) bound.Mask = 1u << track.Channel;
    for (const Keyframe<Value>& key : track.Keys) {
        const Vec4 value = track.Channel >= 0 ? Vec4(key.Value.AsNumber()) : property.Decode(key.Value);
        bound.Keys.push_back({key.Time, value, property.IsSwitch() ? Ease::Step : key.Easing});
    }
    return bound;
}

}  // namespace engine
