#pragma once

#include "fx/prelude.h"

namespace fx {

// Counts a run of cycles, with a delay before the first and one after each.
class BasicT {
public:
    enum class ActionTypes { FirstTimeDelayStart, ProgressStart, ProcessEnd, ProgressCompleted };

    // -1 loops for ever. A random start concerns only the first cycle.
    void SetSettings(int loops, float firstDelay, float loopDelay, bool randomFirstDelay, bool randomStart);
    void Reset(bool resetFirstDelay);
    // `increment` is the step as a share of a cycle and `delta` in seconds. A cycle's end is reported by the update
    // after the one that passed it.
    float Update(float increment, float delta);

    float GetT() const { return std::min(_t, 1.0f); }
    bool IsProgressing() const { return _startReported && _t != _startT; }
    bool IsCompleted() const { return _completed; }

    Signal<ActionTypes> Action;

private:
    void EndCycle(float delta);

    int _loops = -1;
    float _loopDelay = 0;
    float _firstDelay = 0;
    int _loopsLeft = 0;
    float _loopDelayLeft = 0;
    float _firstDelayLeft = 0;
    float _t = 0;
    float _startT = 0;
    bool _completed = false;
    bool _startReported = false;
    bool _endReported = false;
};

// Repeats a whole run of cycles, with a delay between the runs.
class SequenceT {
public:
    // `repetitions` come after the first run; -1 repeats for ever.
    void SetSettings(int loops, float loopDelay, float firstDelay, int repetitions, float repetitionDelay,
                     bool randomFirstDelay, bool randomStart);
    void Reset(bool resetFirstDelay);
    float Update(float increment, float delta);

    bool IsCompleted() const { return _cycles.IsCompleted() && !RepeatsAgain() && !WaitingForSequenceDalay(); }
    bool IsProgressing() const { return _cycles.IsProgressing(); }
    bool WaitingForSequenceDalay() const { return _delayLeft > 0; }
    BasicT& GetBasicT() { return _cycles; }

private:
    bool RepeatsAgain() const { return _repetitions == -1 || _repetitionsLeft > 0; }

    BasicT _cycles;
    int _repetitions = 0;
    float _delay = 0;
    int _repetitionsLeft = 0;
    float _delayLeft = 0;
};

}  // namespace fx
