#pragma once

#include "engine/anim/curve.h"
#include "fx/core/time_counters.h"

namespace fx {

// What playing does to a record. The Once modes restart only the first time; RandomInTime shortens the first delay at
// random, or without one starts somewhere in the cycle; with OnPlay a transform animator waits for Play.
BOOST_DEFINE_ENUM_CLASS(PlayMode, FromBegin, FromBeginOnce, RandomInTime, RandomInTimeOnce, OnPlay)
// HalfSin and Sin rise and come back; Digital is 1 for the first half and then 0.
BOOST_DEFINE_ENUM_CLASS(EaseFunctions, Linear, QuaterSin, HalfSin, Sin, OutQuint, OutElastic, InOutCubic, InCubic,
                        Digital)
BOOST_DEFINE_ENUM_CLASS(TimeEndValue, Start, End, Custom)

// What is done to a cycle's progress besides easing it.
struct TimeDimension {
    void Describe(Fields& f);

    unsigned TSplit = 1;           // equal steps, each eased by itself
    float TSplitPercentDelay = 0;  // the share of the time spent holding at the ends of steps
    Curve TSplitEaseCurve = Curve::FromEase(Ease::Linear);
    bool YoyoEmulation = false;  // there in the first half, and back in the second
    Vec2 TRange{0, 1};
    float TShift = 0;  // moves the value round within the range, by this share of it
    TimeEndValue TEndValue = TimeEndValue::End;
    float TEndValueCustom = 0;
};

// The timing of an effect: its owner feeds it each frame's seconds, and it answers with a shaped progress.
class TimeControler {
public:
    static constexpr float MINIMAL_DURATION = 1e-4f;

    void Describe(Fields& f);
    // A curve that sets the duration gives its own length.
    void OnFieldsChanged();

    float Update(float delta);
    void ProcessPlay();
    void Play() { ProcessPlay(); }
    void Reset(bool randomFirstDelay, bool randomDelay) { Arm(Loops, randomFirstDelay, randomDelay); }
    // The next update completes the cycles without any progress.
    void Stop() { Arm(0, false, false); }
    // Takes the other's settings and last values, but not its first delay, its listeners or its counters.
    void Set(const TimeControler& other);

    // The value for a raw progress.
    float GetT(float t) const;
    static float GetTByFunction(float t, EaseFunctions ease);
    // The last value answered, and the raw progress behind it.
    float GetTFromFunction() const { return _lastValue; }
    float GetTOriginal() const { return _lastProgress; }

    bool IsCompleted() const { return _completed; }
    bool IsLoopingCompleted() const { return _sequence.IsCompleted(); }
    // False during the delays.
    bool IsLoopingProgressing() const { return _sequence.IsProgressing(); }
    Signal<BasicT::ActionTypes>& Action() { return _sequence.GetBasicT().Action; }

    float Duration = 1;
    float FirstDelay = 0;
    float Delay = 0;  // after each cycle
    int Loops = -1;
    float SequenceLoopDelay = 0;
    int SequenceLoops = 0;  // further runs of all the loops
    fx::PlayMode PlayMode = fx::PlayMode::FromBegin;
    bool CustomEase = false;
    bool OverrideDuration = false;  // keeps Duration at the time of the curve's last key
    Curve EaseCurve = Curve::FromEase(Ease::Smooth);
    EaseFunctions EaseFunction = EaseFunctions::QuaterSin;
    TimeDimension TDimension;

    Signal<> TIMING_COMPETED;
    Signal<> RESET_FROM_ENABLE;

private:
    void Arm(int loops, bool randomFirstDelay, bool randomStart);
    float Eased(float t) const;
    float EasedInSteps(float t) const;
    float InRange(float share) const;

    SequenceT _sequence;
    float _lastValue = 0;
    float _lastProgress = 0;
    bool _completed = false;
    bool _started = false;
};

}  // namespace fx
