/*
 * Builds a curve from a list of keys or from content, keeping the keys in order of time.
 */
#include "engine/anim/curve.h"

#include "engine/core/fields.h"

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key.Time, key.Value, key.Easing);
}

void Curve::AddKey(float time, float value, Ease ease) {
    // A key at the time of an existing one goes behind it, so evaluating at that time gives the
    // newer value.
    _keys.insert(std::ranges::upper_bound(_keys, time, {}, &Key::Time), {time, value, ease});
}

void Codec<Curve>::Read(Curve& field, const Value& value, Reader& reader) {
    field.Clear();
    if (value.IsText()) {
        Ease ease{};
        Codec<Ease>::Read(ease, value, reader);
        field = Curve::FromEase(ease);
    } else if (!value.IsNull()) {
        for (const Keyframe<Value>& key : ReadKeyframes(value)) {
            field.AddKey(key.Time, static_cast<float>(key.Value.AsNumber()), key.Easing);
        }
    }
}

}  // namespace engine
