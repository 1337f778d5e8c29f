#pragma once

#include <algorithm>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/math.h"

namespace engine {

class Value;

// A value at a time. `Easing` shapes the way there from the key before.
template <class T>
struct Keyframe {
    float Time = 0;
    T Value{};
    Ease Easing = Ease::Linear;
};

// Reads {0: 1, 0.3 OutBack: 2} into keys in order of time. Anything but a map is one key, at time 0.
std::vector<Keyframe<Value>> ReadKeyframes(const Value& keys);

// The index of the last key at or before `time`, or else 0.
template <class T>
std::size_t KeyIndexAt(const std::vector<Keyframe<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::Time);
    return next == keys.begin() ? 0 : static_cast<std::size_t>(next - keys.begin()) - 1;
}

// There must be a key. The first and the last hold beyond their times.
template <class T>
T Interpolate(const std::vector<Keyframe<T>>& keys, float time) {
    const std::size_t index = KeyIndexAt(keys, time);
    const Keyframe<T>& from = keys[index];
    if (index + 1 == keys.size() || time <= from.Time) return from.Value;
    const Keyframe<T>& to = keys[index + 1];
    return LerpUnclamped(from.Value, to.Value, EvaluateEase(to.Easing, InverseLerp(from.Time, to.Time, time)));
}

}  // namespace engine
