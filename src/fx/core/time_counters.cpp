#include "fx/core/time_counters.h"

#include "engine/core/random.h"

namespace fx {

void BasicT::SetSettings(int loops, float firstDelay, float loopDelay, bool randomFirstDelay, bool randomStart) {
    _loops = loops;
    _firstDelay = firstDelay;
    _loopDelay = loopDelay;
    Reset(true);
    if (randomFirstDelay) _firstDelayLeft = (1 - Random::Shared().Value()) * firstDelay;
    if (randomStart) _t = _startT = Random::Shared().Value();
}

void BasicT::Reset(bool resetFirstDelay) {
    _loopsLeft = _loops;
    _loopDelayLeft = _loopDelay;
    if (resetFirstDelay) _firstDelayLeft = _firstDelay;
    _t = _startT = 0;
    _completed = _startReported = _endReported = false;
}

float BasicT::Update(float increment, float delta) {
    if (_loops == 0) _completed = true;
    if (_completed) return GetT();

    if (_firstDelayLeft != 0 && _firstDelayLeft == _firstDelay) Action.Dispatch(ActionTypes::FirstTimeDelayStart);
    _firstDelayLeft -= delta;
    if (_firstDelayLeft > 0) return GetT();

    if (_t > 1) EndCycle(delta);
    if (!_startReported && _t == _startT) {
        _startReported = true;
        Action.Dispatch(ActionTypes::ProgressStart);
    }
    _t += increment;
    return GetT();
}

void BasicT::EndCycle(float delta) {
    _loopDelayLeft -= delta;
    if (!_endReported) {
        _t = 1;
        _endReported = true;
        _startReported = false;
        Action.Dispatch(ActionTypes::ProcessEnd);
        if (_loopsLeft == 1) {
            _completed = true;
            Action.Dispatch(ActionTypes::ProgressCompleted);
        }
    }

    const bool endless = _loopsLeft < 0;
    if (_loopDelayLeft > 0 || (!endless && _loopsLeft < 2)) return;
    _t = _startT = 0;
    _endReported = false;
    _loopDelayLeft = _loopDelay;
    if (!endless) --_loopsLeft;
}

void SequenceT::SetSettings(int loops, float loopDelay, float firstDelay, int repetitions, float repetitionDelay,
                            bool randomFirstDelay, bool randomStart) {
    _repetitions = repetitions;
    _delay = repetitionDelay;
    Reset(true);
    _cycles.SetSettings(loops, firstDelay, loopDelay, randomFirstDelay, randomStart);
}

void SequenceT::Reset(bool resetFirstDelay) {
    _repetitionsLeft = _repetitions;
    _delayLeft = RepeatsAgain() ? _delay : 0;
    _cycles.Reset(resetFirstDelay);
}

float SequenceT::Update(float increment, float delta) {
    if (!_cycles.IsCompleted()) return _cycles.Update(increment, delta);
    if (RepeatsAgain()) {
        _delayLeft -= delta;
        if (_delayLeft <= 0) {
            if (_repetitionsLeft > 0) --_repetitionsLeft;
            _delayLeft = RepeatsAgain() ? _delay : 0;
            _cycles.Reset(false);
        }
    }
    return _cycles.GetT();
}

}  // namespace fx
