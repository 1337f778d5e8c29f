/*
 * Blends the keys on either side of a time, found by a binary search that needs them sorted.
 */
#include "engine/render/gradient.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    // Also keeps `next[-1]` below from reaching before the first key.
    if (next == Keys.begin()) return next->Value;
    const Key& previous = next[-1];
    if (next == Keys.end()) return previous.Value;
    return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

void Codec<Gradient>::Read(Gradient& field, const Value& value, Reader& reader) {
    field.Keys.clear();
    if (value.IsNull()) return;
    // A lone key at time 0 gives its colour at every time.
    if (!value.IsMap()) return Codec<Color>::Read(field.Keys.emplace_back().Value, value, reader);

    // The map puts the keys in the order Evaluate needs.
    std::map<float, Color> colors;
    Codec<decltype(colors)>::Read(colors, value, reader);
    for (const auto& [time, color] : colors) field.Keys.push_back({time, color});
}

}  // namespace engine
