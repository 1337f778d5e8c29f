#pragma once

#include <initializer_list>
#include <vector>

#include "engine/anim/keyframe.h"
#include "engine/core/field.h"

namespace engine {

// A number that changes over time. In content: keys {0: 0, 0.4 OutQuad: 1.2, 1: 1}, a constant, or the name of an ease
// (which runs from 0 to 1).
class Curve {
public:
    using Key = Keyframe<float>;

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    static Curve Constant(float value) { return {Key{0, value}}; }
    static Curve FromEase(Ease ease) { return {Key{0, 0}, Key{1, 1, ease}}; }

    // 0 without keys. The first and the last key hold beyond their times.
    float Evaluate(float time) const { return _keys.empty() ? 0 : Interpolate(_keys, time); }

    // In order of time.
    const std::vector<Key>& Keys() const { return _keys; }
    // The time of the last key; 0 without keys.
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }
    void AddKey(float time, float value, Ease ease = Ease::Linear);
    void Clear() { _keys.clear(); }

private:
    std::vector<Key> _keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& field, const Value& value, Reader& reader);
};

}  // namespace engine
