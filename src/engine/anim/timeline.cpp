/*
 * Moves a playhead over repeated cycles and shows the state at each place. Advance uses up the
 * delay, then calls MoveForwardTo or MoveBackTo, which turn the position into a cycle and a time
 * within it; ShowCycle mirrors that time for a yo-yo and hands it to Show. A ProgressTimeline
 * eases it into a value, while a SequenceTimeline moves its parts by the same two methods.
 * Callbacks may end the timeline, so IsAlive is asked again between steps.
 */
#include "engine/anim/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace engine {

Timeline::Timeline(const Tracked& owner, float cycleSeconds)
    : Owner(owner.Life()), Target(owner.Life()), CycleSeconds(std::max(0.0f, cycleSeconds)) {}

float Timeline::Duration() const {
    return IsEndless() ? std::numeric_limits<float>::infinity() : CycleSeconds * static_cast<float>(Loops);
}

void Timeline::Advance(float seconds) {
    // With 0.3 of delay left, a step of 0.5 waits for 0.3 and moves the playhead by the other 0.2.
    const float waited = std::min(DelayLeft, seconds);
    DelayLeft -= waited;
    if (DelayLeft > 0) return;

    seconds -= waited;
    if (Backwards) {
        MoveBackTo(_position - seconds, Notify::Everyone);
    } else {
        MoveForwardTo(_position + seconds, Notify::Everyone);
    }
}

void Timeline::MoveForwardTo(float position, Notify notify) {
    if (IsComplete()) return;
    if (!std::exchange(_started, true) && notify != Notify::Nobody) Started.Dispatch();
    if (!IsAlive()) return;
    // A full rewind resets _started but leaves _begun, so Begin does not run again on the next way
    // forwards.
    if (!std::exchange(_begun, true)) Begin();

    const bool arrives = position >= Duration();
    const int lastCycle = CycleAt(position);
    const int firstCycle = CycleAt(_position);
    _position = std::min(position, Duration());
    // Every cycle plays to its end, so that a long frame skips no callback.
    for (int cycle = firstCycle; cycle < lastCycle && IsAlive(); ++cycle) {
        // From 0.5 to 2.25 with cycles of 1 second, cycles 0 and 1 are shown at their end, and
        // cycle 2 then at 0.25.
        ShowCycle(cycle, CycleSeconds, notify);
        if (Looping == LoopType::Restart && IsAlive()) RestartCycle();
    }
    if (!IsAlive()) return;
    ShowCycle(lastCycle, arrives ? CycleSeconds : _position - CycleSeconds * static_cast<float>(lastCycle), notify);

    // An endless playhead stays small, or it would lose its precision within hours. Two cycles keep a yo-yo in step.
    if (IsEndless() && lastCycle >= 2) _position = std::fmod(_position, 2 * CycleSeconds);
    if (notify != Notify::Nobody) Updated.Dispatch();
    if (arrives && IsAlive()) Arrive(Completed, notify);
}

void Timeline::MoveBackTo(float position, Notify notify) {
    _position = std::clamp(position, 0.0f, _position);
    if (_started) {
        const int cycle = CycleAt(_position);
        // A time of -1 stands for before the start; a sequence that last showed 0 still takes it
        // as a move backwards.
        ShowCycle(cycle, position < 0 ? -1 : _position - CycleSeconds * static_cast<float>(cycle), Notify::Nobody);
        if (notify != Notify::Nobody) Updated.Dispatch();
    }
    if (position > 0 || !IsAlive()) return;
    _started = false;
    Arrive(Rewound, notify);
}

int Timeline::CycleAt(float position) const {
    if (CycleSeconds <= 0) return 0;
    // The very end belongs to the last cycle: three cycles of 1 second give 2 at position 3, not
    // 3.
    return position >= Duration() ? Loops - 1 : static_cast<int>(position / CycleSeconds);
}

void Timeline::ShowCycle(int cycle, float time, Notify notify) {
    const bool returning = Looping == LoopType::Yoyo && cycle % 2 == 1;
    Show(returning ? CycleSeconds - time : time, notify);
}

void Timeline::Arrive(Signal<>& listeners, Notify notify) {
    Playing = false;
    // A part of a sequence is not killed at its end, because the sequence may show it again.
    if (AutoKill && !Nested) Killed = true;
    if (notify != Notify::Nobody) listeners.Dispatch();
}

ProgressTimeline::ProgressTimeline(const Tracked& owner, float seconds, std::function<void(float)> apply,
                                   std::function<void()> begin)
    : Timeline(owner, seconds), _apply(std::move(apply)), _begin(std::move(begin)) {}

void ProgressTimeline::Begin() {
    if (_begin) _begin();
}

void ProgressTimeline::Show(float time, Notify) {
    if (!_apply) return;
    // The end is tested before the division, so a timeline of 0 seconds gives 1 and does not
    // divide by zero.
    const float t = time < 0 ? 0 : time >= CycleSeconds ? 1 : time / CycleSeconds;
    _apply(EaseCurve ? EaseCurve->Evaluate(t * EaseCurve->EndTime()) : EvaluateEase(Easing, t, Overshoot));
}

void SequenceTimeline::Insert(float at, std::shared_ptr<Timeline> part) {
    if (part->IsEndless()) throw std::logic_error("[Sequence] An endless tween cannot be nested; loop the sequence");
    if (part->Nested || part.get() == this) throw std::logic_error("[Sequence] The tween is already in a sequence");

    part->Nested = true;
    // A sequence moves its parts without Advance, so a part's delay is added to its start: at 1
    // with a delay of 0.5 it starts at 1.5.
    const float start = std::max(0.0f, at) + std::exchange(part->DelayLeft, 0.0f);
    CycleSeconds = std::max(CycleSeconds, start + part->Duration());
    // ShowLater stops at the first part that starts later, so the parts must stay sorted; those
    // with equal starts keep the order of insertion.
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::Start), {start, std::move(part)});
}

void SequenceTimeline::Show(float time, Notify notify) {
    if (time < _shown) {
        ShowEarlier(time);
    } else {
        ShowLater(time, notify == Notify::Everyone ? notify : Notify::Nobody);
    }
}

void SequenceTimeline::ShowLater(float time, Notify notify) {
    _shown = time;
    // By index and by copy: a callback may add parts.
    for (size_t i = 0; i < _parts.size() && _parts[i].Start <= time && IsAlive(); ++i) {
        const auto [start, part] = _parts[i];
        if (!part->IsAlive()) continue;
        // Subtracting the start again could fall short of the part's end by a rounding error.
        const bool ends = time >= start + part->Duration();
        part->MoveForwardTo(ends ? part->Duration() : time - start, notify);
    }
}

void SequenceTimeline::ShowEarlier(float time) {
    _shown = std::max(time, 0.0f);
    // Last part first, so that where several move one value the earliest has the last word.
    for (const auto& [start, part] : _parts | std::views::reverse) {
        if (part->IsAlive() && time < start + part->Duration()) part->MoveBackTo(time - start, Notify::Nobody);
    }
}

}  // namespace engine
