/*
 * Turns content into keyframes whose values are still undecoded, sorted by time because the
 * lookups use a binary search.
 */
#include "engine/anim/keyframe.h"

#include <charconv>

#include "engine/core/fields.h"

namespace engine {
namespace {

Keyframe<Value> ReadKey(const Value::Entry& entry) {
    Keyframe<Value> key{.Value = entry.Item};
    const char* const end = entry.Key.data() + entry.Key.size();
    const auto [rest, error] = std::from_chars(entry.Key.data(), end, key.Time);
    // from_chars also accepts inf and nan, hence the finite check. The number must be followed by
    // the end or a space, so "0.3s" is refused.
    if (error != std::errc() || !std::isfinite(key.Time) || (rest != end && *rest != ' ')) {
        entry.Item.Fail("'" + entry.Key + "' is not a time such as 0.3, or a time and an ease such as 0.3 OutBack");
    }
    if (rest != end) {
        Value ease = std::string(rest + 1, end);
        ease.Where = entry.Item.Where;
        FromValue(ease, key.Easing);
    }
    return key;
}

}  // namespace

std::vector<Keyframe<Value>> ReadKeyframes(const Value& keys) {
    if (!keys.IsMap()) return {{.Value = keys}};
    std::vector<Keyframe<Value>> read;
    for (const Value::Entry& entry : keys.AsMap()) read.push_back(ReadKey(entry));
    // Stable, so that keys of equal time keep their written order.
    std::ranges::stable_sort(read, {}, &Keyframe<Value>::Time);
    return read;
}

}  // namespace engine
