#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/signal.h"

namespace engine {

// The state behind a Tween handle: a stretch of time, perhaps repeated, with a playhead that moves either way.
class Timeline {
public:
    // Which callbacks a move of the playhead runs.
    enum class Notify { Nobody, OwnListeners, Everyone };

    Timeline(const Tracked& owner, float cycleSeconds);
    virtual ~Timeline() = default;

    bool IsAlive() const { return !Killed && Owner.IsAlive() && Target.IsAlive(); }
    bool IsEndless() const { return Loops < 0; }
    bool IsComplete() const { return _started && !IsEndless() && _position >= Duration(); }
    float Duration() const;
    float Position() const { return _position; }

    // Lets time pass: first the delay, then the playhead.
    void Advance(float seconds);
    void MoveForwardTo(float position, Notify notify);
    void MoveBackTo(float position, Notify notify);

    Lifetime Owner;   // what the timeline writes to
    Lifetime Target;  // what it is killed, completed and counted by
    float CycleSeconds;
    float DelayLeft = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    float Overshoot = DefaultOvershoot;
    std::optional<Curve> EaseCurve;
    bool Playing = true;
    bool Backwards = false;
    bool RealTime = false;
    bool AutoKill = true;
    bool Nested = false;  // a sequence moves it, not the frame
    bool Killed = false;
    Signal<> Started, Updated, Completed, Rewound;

protected:
    // Runs once, before the first Show.
    virtual void Begin() {}
    // Shows the moment `time` of a cycle.
    virtual void Show(float time, Notify notify) = 0;
    // Prepares for another cycle from the start.
    virtual void RestartCycle() {}

private:
    int CycleAt(float position) const;
    void ShowCycle(int cycle, float time, Notify notify);
    void Arrive(Signal<>& listeners, Notify notify);

    float _position = 0;
    bool _begun = false;
    bool _started = false;  // since the last rewind
};

// Hands its eased progress to a function.
class ProgressTimeline : public Timeline {
public:
    ProgressTimeline(const Tracked& owner, float seconds, std::function<void(float)> apply,
                     std::function<void()> begin);

private:
    void Begin() override;
    void Show(float time, Notify notify) override;

    std::function<void(float)> _apply;
    std::function<void()> _begin;
};

// Moves other timelines, each from its own starting time.
class SequenceTimeline : public Timeline {
public:
    explicit SequenceTimeline(const Tracked& owner) : Timeline(owner, 0) {}

    void Insert(float at, std::shared_ptr<Timeline> part);

    float LastAppendedAt = 0;

private:
    struct Part {
        float Start;
        std::shared_ptr<Timeline> Line;
    };

    void Show(float time, Notify notify) override;
    void RestartCycle() override { ShowEarlier(-1); }
    void ShowLater(float time, Notify notify);
    void ShowEarlier(float time);

    std::vector<Part> _parts;  // by starting time
    float _shown = 0;
};

}  // namespace engine
