#pragma once

#include "engine/scene/component.h"
#include "framework/core/root/handlers.h"
#include "framework/core/sequences/sequence.h"

namespace framework {

// The service that advances sequence actions every frame. A group is a track of its main sequence.
class ISequencer {
public:
    virtual ~ISequencer() = default;

    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsCompleted() const = 0;

    virtual void Append(std::span<const SequenceActionPtr> actions, std::string_view group = {}) = 0;
    virtual void Prepend(std::span<const SequenceActionPtr> actions, std::string_view group = {}) = 0;
    void Append(const SequenceActionPtr& action, std::string_view group = {}) { Append({&action, 1}, group); }
    void Prepend(const SequenceActionPtr& action, std::string_view group = {}) { Prepend({&action, 1}, group); }

    // An immediate action runs by itself, without waiting for any other. Removing one does not dispose it.
    virtual void AddSingleImmediate(std::shared_ptr<ISequenceAction> action) = 0;
    virtual void RemoveSingleImmediate(const std::shared_ptr<ISequenceAction>& action) = 0;

    virtual void Dispose() = 0;
};

// A main sequence and a list of immediate actions, on scaled time.
class Sequencer : public Tracked, public ISequencer, public IUpdateHandler {
public:
    using ISequencer::Append;
    using ISequencer::Prepend;

    bool IsPlaying() const override { return _mainSequence.IsPlaying() || _mainSequence.HasActions(); }
    bool IsPaused() const override { return _mainSequence.IsPaused(); }
    bool IsCompleted() const override { return _mainSequence.IsCompleted(); }

    void Append(std::span<const SequenceActionPtr> actions, std::string_view group = {}) override;
    void Prepend(std::span<const SequenceActionPtr> actions, std::string_view group = {}) override;
    void AddSingleImmediate(std::shared_ptr<ISequenceAction> action) override;
    void RemoveSingleImmediate(const std::shared_ptr<ISequenceAction>& action) override;
    void OnUpdate() override;
    void Dispose() override { _mainSequence.Dispose(); }

    // For the immediate actions too.
    float TimeScale() const { return _mainSequence.TimeScale; }
    void SetTimeScale(float scale) { _mainSequence.TimeScale = scale; }

private:
    actions::Sequence _mainSequence;
    std::vector<std::shared_ptr<ISequenceAction>> _immediateActions;
};

// Registers a sequencer for the rest of the run unless there is one, and then removes itself.
class RegisterISequencer : public Component {
private:
    void Start() override;
};

}  // namespace framework
