#pragma once

#include <span>

#include "framework/core/sequences/action_id_equality.h"
#include "framework/core/sequences/sequence_action.h"

namespace framework::actions {

// Runs a queue of actions one after the other, and named tracks, each a sequence of its own, side by side with it.
// It is an action itself, and completes when the queue and the tracks have run dry.
class Sequence : public ASequenceAction {
public:
    static std::shared_ptr<Sequence> GetSequence() { return std::make_shared<Sequence>(); }

    // A track is made on first use.
    void Append(const SequenceActionPtr& action, std::string_view track = {});
    void Append(std::span<const SequenceActionPtr> actions, std::string_view track = {});
    // A head that is playing goes on first, or else is paused; it then waits for Play when its turn comes again.
    void Prepend(const SequenceActionPtr& action, std::string_view track = {}, bool afterPlayingAction = true);
    void Prepend(std::span<const SequenceActionPtr> actions, std::string_view track = {},
                 bool afterPlayingAction = true);

    const std::vector<SequenceActionPtr>& Actions() const { return _actions; }
    bool HasActions() const { return !_actions.empty() || !_tracks.empty(); }
    std::shared_ptr<Sequence> GetTrackSequence(std::string_view track) const;

    // `recursive` concerns sequences in the queue; tracks are always searched, and to any depth.
    SequenceActionPtr GetSequenceAction(int id, bool recursive = true) const;
    SequenceActionPtr GetSequenceAction(std::string_view stringID, bool recursive = true) const;
    SequenceActionPtr GetSequenceAction(const Tracked& objectID, bool recursive = true) const;

    // Takes an action out without disposing it.
    bool RemoveAction(ASequenceAction& action, bool recursive = false);
    void RemoveTrack(std::string_view track);

    void Update(float deltaTime) override;
    void Play() override;
    void Pause() override;
    void Complete(bool withCallbacks = true) override;
    void Kill(bool complete = false) override;

    float TimeScale = 1;

private:
    struct Track {
        std::string Name;
        std::shared_ptr<Sequence> Queue;
    };

    Sequence& Lane(std::string_view track);
    void Insert(std::size_t position, std::span<const SequenceActionPtr> actions);
    void OnActionDisposed(ASequenceAction& action) { RemoveAction(action); }
    SequenceActionPtr Find(const IActionIDEquality& check, bool recursive) const;
    // The first so many of the queue, then the tracks. A copy, since the actions' callbacks change both.
    std::vector<SequenceActionPtr> Members(std::size_t fromQueue) const;
    void UpdateQueue(float deltaTime);
    void UpdateTracks(float deltaTime);

    std::vector<SequenceActionPtr> _actions;
    std::vector<Track> _tracks;
};

}  // namespace framework::actions
