#include "fx/core/time_controler.h"

#include "engine/core/fields.h"
#include "fx/core/math_helper.h"

namespace fx {

using MathHelper::Modulo;

void TimeDimension::Describe(Fields& f) {
    f("TSplit", TSplit)("TSplitPercentDelay", TSplitPercentDelay)("TSplitEaseCurve", TSplitEaseCurve);
    f("YoyoEmulation", YoyoEmulation)("TRange", TRange)("TShift", TShift);
    f("TEndValue", TEndValue)("TEndValueCustom", TEndValueCustom);
}

void TimeControler::Describe(Fields& f) {
    f("Duration", Duration)("FirstDelay", FirstDelay)("Delay", Delay)("Loops", Loops);
    f("SequenceLoopDelay", SequenceLoopDelay)("SequenceLoops", SequenceLoops)("_PlayMode", PlayMode);
    f("CustomEase", CustomEase)("OverrideDuration", OverrideDuration)("EaseCurve", EaseCurve);
    f("EaseFunction", EaseFunction)("TDimension", TDimension);
}

float TimeControler::Update(float delta) {
    Duration = std::max(Duration, MINIMAL_DURATION);
    _lastProgress = _sequence.Update(delta / Duration, delta);
    const float value = GetT(_completed ? 1 : _lastProgress);
    if (!_completed && _sequence.IsCompleted()) {
        // Before the listeners, so that one of them can start the record again.
        _completed = true;
        TIMING_COMPETED.Dispatch();
    }
    return _lastValue = value;
}

void TimeControler::ProcessPlay() {
    const bool onlyOnce = PlayMode == PlayMode::FromBeginOnce || PlayMode == PlayMode::RandomInTimeOnce;
    if (onlyOnce && _started) return;
    const bool random = PlayMode == PlayMode::RandomInTime || PlayMode == PlayMode::RandomInTimeOnce;
    Reset(random && FirstDelay != 0, random && FirstDelay == 0);
    _started = true;
    RESET_FROM_ENABLE.Dispatch();
}

void TimeControler::Arm(int loops, bool randomFirstDelay, bool randomStart) {
    _completed = _started = false;
    _sequence.SetSettings(loops, Delay, FirstDelay, SequenceLoops, SequenceLoopDelay, randomFirstDelay, randomStart);
}

void TimeControler::Set(const TimeControler& other) {
    Duration = other.Duration;
    Delay = other.Delay;
    Loops = other.Loops;
    SequenceLoops = other.SequenceLoops;
    SequenceLoopDelay = other.SequenceLoopDelay;
    PlayMode = other.PlayMode;
    CustomEase = other.CustomEase;
    EaseCurve = other.EaseCurve;
    EaseFunction = other.EaseFunction;
    TDimension = other.TDimension;
    _completed = other._completed;
    _started = other._started;
    _lastProgress = other._lastProgress;
    _lastValue = other._lastValue;
}

float TimeControler::GetT(float t) const {
    const bool split = TDimension.TSplit >= 2;
    if (split) t = TDimension.TSplitEaseCurve.Evaluate(t);

    const float stretched = TDimension.YoyoEmulation ? 2 * t : t;
    const bool returning = TDimension.YoyoEmulation && stretched > 1;
    const float leg = returning ? Modulo(stretched, 1) : stretched;
    const float share = split ? EasedInSteps(leg) : Eased(leg);
    const float value = InRange(returning ? 1 - share : share);

    if (!MathHelper::EqualsInTolerance(t, 1)) return value;
    if (TDimension.TEndValue == TimeEndValue::Custom) return TDimension.TEndValueCustom;
    return TDimension.TEndValue == TimeEndValue::Start && TDimension.TShift == 0 ? TDimension.TRange.x : value;
}

float TimeControler::Eased(float t) const {
    return CustomEase ? EaseCurve.Evaluate(t) : GetTByFunction(t, EaseFunction);
}

float TimeControler::EasedInSteps(float t) const {
    const float step = 1 / static_cast<float>(TDimension.TSplit);
    const float moving =
        MathHelper::GetDistribution(TDimension.TSplit, TDimension.TSplitPercentDelay).ProgressDistribution;
    const float index = std::trunc((t - MathHelper::Tolerance) / step);
    const float withinStep = moving > 0 ? std::min(Modulo(t, step) / moving, 1.0f) : 1;
    return step * index + step * Eased(withinStep);
}

float TimeControler::InRange(float share) const {
    const float from = TDimension.TRange.x;
    const float to = TDimension.TRange.y;
    if (TDimension.TShift == 0) return LerpUnclamped(from, to, share);
    const float span = std::abs(from - to);
    const float value = std::min(from, to) + Modulo(share * span + span * TDimension.TShift, span);
    return from > to ? from + to - value : value;
}

float TimeControler::GetTByFunction(float t, EaseFunctions ease) {
    t = Clamp01(t);
    switch (ease) {
        case EaseFunctions::Linear: return t;
        case EaseFunctions::QuaterSin: return std::sin(1.57079f * t);
        case EaseFunctions::HalfSin: return std::sin(3.1415f * t);
        case EaseFunctions::Sin: return (std::cos(6.283f * std::fmod(t + 0.5f, 1.0f)) + 1) / 2;
        case EaseFunctions::OutQuint: return EvaluateEase(Ease::OutQuint, t);
        case EaseFunctions::OutElastic: return std::exp2(-10 * t) * std::sin((t - 0.0875f) * 6.2831855f / 0.35f) + 1;
        // Steeper than its name says; content is tuned to that.
        case EaseFunctions::InOutCubic: return EvaluateEase(Ease::InOutQuart, t);
        case EaseFunctions::InCubic: return EvaluateEase(Ease::InCubic, t);
        case EaseFunctions::Digital: break;
    }
    return t < 0.5f ? 1 : 0;
}

void TimeControler::OnFieldsChanged() {
    if (OverrideDuration && !EaseCurve.Keys().empty()) Duration = EaseCurve.EndTime();
}

}  // namespace fx
