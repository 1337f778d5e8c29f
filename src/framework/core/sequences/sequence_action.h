#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/prelude.h"

namespace framework {

// In a namespace of its own, since the tweens have a Sequence too.
namespace actions {
class Sequence;
}

// One step of timed work: it waits out its delay, plays until it completes, and is then disposed by whoever holds it.
class ISequenceAction {
public:
    virtual ~ISequenceAction() = default;

    virtual void Update(float deltaTime) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Complete(bool withCallbacks = true) = 0;
    virtual void Kill(bool complete = false) = 0;
    virtual void Dispose() = 0;

    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsCompleted() const = 0;
    // Not yet disposed.
    virtual bool IsActive() const = 0;

    virtual float Delay() const = 0;
    virtual void SetDelay(float seconds) = 0;
    virtual float RemainingDelay() const = 0;
};

// The base of the actions that a sequence can hold.
// Make them with std::make_shared; any of their callbacks may kill or dispose them.
class ASequenceAction : public Tracked, public ISequenceAction, public std::enable_shared_from_this<ASequenceAction> {
public:
    ASequenceAction() = default;
    ASequenceAction(const ASequenceAction&) = delete;

    void Play() override;
    void Pause() override;
    void Complete(bool withCallbacks = true) override;
    void Kill(bool complete = false) override;
    // Drops the listeners and the parent; the identifiers and the state stay readable.
    void Dispose() override;

    bool IsPlaying() const override { return _playing; }
    bool IsPaused() const override { return _paused; }
    bool IsCompleted() const override { return _completed; }
    bool IsActive() const override { return _active; }

    float Delay() const override { return _delay; }
    void SetDelay(float seconds) final { _delay = _remainingDelay = seconds; }
    float RemainingDelay() const override { return _remainingDelay; }

    // The StringIDs from the outermost sequence down to this action.
    std::vector<std::optional<std::string>> GetTrackPath() const;
    std::string PrintTrackPath(char divider = '.', char nullValueAs = '_') const;

    // Set by the creator, for finding the action in a sequence.
    int ID = 0;
    std::optional<std::string> StringID;
    Ref<Tracked> ObjectID;
    Ref<actions::Sequence> ParentSequence;

    Signal<ASequenceAction&> OnPlay;
    Signal<ASequenceAction&> OnPause;
    Signal<ASequenceAction&> OnComplete;
    Signal<ASequenceAction&> OnKill;
    Signal<ASequenceAction&> OnDisposed;

protected:
    // True while the action still waits in this update. Time beyond the end of the delay is not carried over.
    virtual bool ConsumeDelay(float deltaTime);
    virtual void SetAsComplete();

    bool IsWaitingToPlay() const { return !_playing && !_paused && !_completed; }
    void SetAsIncomplete() { _completed = false; }
    // Makes a disposed action as good as new.
    void Revive();
    // Hold this across a callback that may make the action's holder let go of it.
    [[nodiscard]] std::shared_ptr<ASequenceAction> KeepAlive() { return weak_from_this().lock(); }

private:
    float _delay = 0;
    float _remainingDelay = 0;
    bool _playing = false;
    bool _paused = false;
    bool _completed = false;
    bool _active = true;
};

using SequenceActionPtr = std::shared_ptr<ASequenceAction>;

}  // namespace framework
