/*
 * Plays a queue of actions one after another from the front, while named tracks, each a sequence
 * of its own, run beside it. An update advances the queue, then the tracks, and completes the
 * sequence when nothing is left. Actions may remove, dispose of or add others while they run, so
 * the loops hold shared pointers and walk over copies.
 */
#include "framework/core/sequences/sequence.h"

#include <algorithm>

namespace framework::actions {

void Sequence::Append(const SequenceActionPtr& action, std::string_view track) {
    Append(std::span(&action, 1), track);
}

void Sequence::Append(std::span<const SequenceActionPtr> actions, std::string_view track) {
    Sequence& lane = Lane(track);
    lane.Insert(lane._actions.size(), actions);
}

void Sequence::Prepend(const SequenceActionPtr& action, std::string_view track, bool afterPlayingAction) {
    Prepend(std::span(&action, 1), track, afterPlayingAction);
}

void Sequence::Prepend(std::span<const SequenceActionPtr> actions, std::string_view track, bool afterPlayingAction) {
    Sequence& lane = Lane(track);
    // Taken before the insert, which may put another action in front.
    const SequenceActionPtr head = lane._actions.empty() ? nullptr : lane._actions.front();
    const bool headPlays = head && head->IsPlaying();
    // With A playing ahead of B, prepending X gives A X B when afterPlayingAction is set, and
    // otherwise X A B with A paused. When A is not playing, X goes first either way.
    lane.Insert(headPlays && afterPlayingAction ? 1 : 0, actions);
    if (headPlays && !afterPlayingAction) head->Pause();
}

std::shared_ptr<Sequence> Sequence::GetTrackSequence(std::string_view track) const {
    const auto found = std::ranges::find(_tracks, track, &Track::Name);
    return found != _tracks.end() ? found->Queue : nullptr;
}

SequenceActionPtr Sequence::GetSequenceAction(int id, bool recursive) const {
    return Find(CompareIntIDs(id), recursive);
}

SequenceActionPtr Sequence::GetSequenceAction(std::string_view stringID, bool recursive) const {
    return Find(CompareStringIDs(stringID), recursive);
}

SequenceActionPtr Sequence::GetSequenceAction(const Tracked& objectID, bool recursive) const {
    return Find(CompareObjectIDs(&objectID), recursive);
}

bool Sequence::RemoveAction(ASequenceAction& action, bool recursive) {
    for (auto held = _actions.begin(); held != _actions.end(); ++held) {
        if (held->get() == &action) {
            // Unhooked first, so that disposing of the action later does not call back into this
            // sequence.
            action.OnDisposed.Remove(this, &Sequence::OnActionDisposed);
            _actions.erase(held);
            // The erase has invalidated the iterator, so the search ends here; an action queued
            // twice loses only its first place.
            return true;
        }
        auto* nested = recursive ? dynamic_cast<Sequence*>(held->get()) : nullptr;
        if (nested && nested->RemoveAction(action, true)) return true;
    }
    // Tracks are searched even without recursive, which then only keeps the search out of
    // sequences nested in a queue.
    return std::ranges::any_of(_tracks, [&](Track& track) { return track.Queue->RemoveAction(action, recursive); });
}

void Sequence::RemoveTrack(std::string_view track) {
    const std::shared_ptr<Sequence> removed = GetTrackSequence(track);
    if (!removed) return;
    // The list lets go of the track before it is disposed of; the local pointer keeps it alive
    // until then.
    std::erase_if(_tracks, [&](const Track& held) { return held.Queue == removed; });
    removed->Dispose();
}

void Sequence::Update(float deltaTime) {
    // The order matters: a paused or completed sequence does not use up its delay. The delay is
    // given unscaled time, whereas at a TimeScale of 2 the members get 0.2 for an update of 0.1.
    if (IsPaused() || IsCompleted() || ConsumeDelay(deltaTime)) return;
    // A callback may drop the last outside reference to this sequence while it is still running.
    const auto self = KeepAlive();
    if (!IsPlaying()) Play();
    UpdateQueue(deltaTime * TimeScale);
    UpdateTracks(deltaTime * TimeScale);
    // An action may have paused or completed the sequence during this update, hence the second
    // look at IsPlaying.
    if (!HasActions() && IsPlaying()) SetAsComplete();
}

void Sequence::Play() {
    const auto self = KeepAlive();
    ASequenceAction::Play();
    // Only the head of the queue and the tracks are started; actions further back wait until they
    // reach the front.
    for (const auto& member : Members(1)) member->Play();
}

void Sequence::Pause() {
    const auto self = KeepAlive();
    ASequenceAction::Pause();
    for (const auto& member : Members(1)) member->Pause();
}

void Sequence::Complete(bool withCallbacks) {
    const auto self = KeepAlive();
    // Works on a copy, since completing a member may change the queue or the tracks.
    for (const auto& member : Members(_actions.size())) member->Complete(withCallbacks);
    SetAsComplete();
}

void Sequence::Kill(bool complete) {
    const auto self = KeepAlive();
    for (const auto& member : Members(_actions.size())) member->Kill(complete);
    ASequenceAction::Kill(complete);
}

// An empty name means this sequence's own queue; a named track is created on first use.
Sequence& Sequence::Lane(std::string_view track) {
    if (track.empty()) return *this;
    // Otherwise a sequence that has run dry would never look at the track.
    SetAsIncomplete();
    // The reference outlives the local pointer because _tracks holds the same queue.
    if (const auto existing = GetTrackSequence(track)) return *existing;
    return *_tracks.emplace_back(std::string(track), GetSequence()).Queue;
}

void Sequence::Insert(std::size_t position, std::span<const SequenceActionPtr> actions) {
    for (const SequenceActionPtr& action : actions) {
        action->ParentSequence = this;
        action->OnDisposed.Add(this, &Sequence::OnActionDisposed);
    }
    // The actions go in as a block and keep their order: X and Y put before A give X Y A.
    _actions.insert(_actions.begin() + position, actions.begin(), actions.end());
    SetAsIncomplete();
}

// Depth first, and the first match wins: an action is checked before its members, and the queue
// before the tracks. A track's contents are searched, but the track itself is never compared.
SequenceActionPtr Sequence::Find(const IActionIDEquality& check, bool recursive) const {
    for (const SequenceActionPtr& action : _actions) {
        if (check.IsEqual(*action)) return action;
        const auto* nested = recursive ? dynamic_cast<const Sequence*>(action.get()) : nullptr;
        if (auto found = nested ? nested->Find(check, true) : nullptr) return found;
    }
    for (const Track& track : _tracks) {
        if (auto found = track.Queue->Find(check, true)) return found;
    }
    return nullptr;
}

// Counts from the front and is capped at the queue's length: with three actions and two tracks, 1
// gives the head and both tracks, 0 only the tracks.
std::vector<SequenceActionPtr> Sequence::Members(std::size_t fromQueue) const {
    std::vector members(_actions.begin(), _actions.begin() + std::min(fromQueue, _actions.size()));
    for (const Track& track : _tracks) members.push_back(track.Queue);
    return members;
}

void Sequence::UpdateQueue(float deltaTime) {
    // When the head ends, the next action is updated in the same call with the full deltaTime, so
    // several instant actions run in one update.
    while (!_actions.empty()) {
        const SequenceActionPtr head = _actions.front();
        if (head->IsActive() && !head->IsCompleted()) head->Update(deltaTime);
        // Asked again because the update may have completed or disposed of the head; only one that
        // is still going keeps its place.
        if (head->IsActive() && !head->IsCompleted()) return;
        RemoveAction(*head);
        // A completed head is disposed of after it has left the queue, unless its own update
        // already did so.
        if (head->IsActive()) head->Dispose();
    }
}

void Sequence::UpdateTracks(float deltaTime) {
    for (const SequenceActionPtr& track : Members(0)) {
        if (track->IsActive()) track->Update(deltaTime);
        if (track->IsActive() && !track->IsCompleted()) continue;
        // Looked up by pointer, because the track's update may have added or removed others and
        // shifted the positions.
        std::erase_if(_tracks, [&](const Track& held) { return held.Queue == track; });
        track->Dispose();
    }
}

}  // namespace framework::actions
