#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "framework/prelude.h"

namespace framework {

// Clamps, angle ranges, random picks and rounding. Random operations draw from the game's one seeded source unless
// they are given another.
class MathHelper {
public:
    static float Saturate(float value) { return Clamp01(value); }
    template <class T>
    static T Limit(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        return Clamp(value, min, max);
    }
    static bool IsOutsideLimit(float value, float min, float max) { return value < min || value > max; }

    // A range whose `min` is above its `max` wraps past 360 degrees; an angle in its gap goes to the nearer end.
    static float LimitAngle(float value, float min, float max);
    static bool IsOutsideAngle(float value, float min, float max);
    // From -180..180 to 0..360, counted the other way round.
    static float Atan2Normalize(float value) { return value >= 0 ? 360 - value : -value; }

    // From `min` up to but not including `max`.
    static int RandomRange(int min, int max) { return Random::Shared().Range(min, max); }
    static std::int64_t RandomRange(std::int64_t min, std::int64_t max);
    // An index, as likely as its weight; the last one when all weights are 0, and -1 when there are none.
    static int RandomWeighted(std::span<const float> weights, Random& random = Random::Shared());
    // That many different numbers from `minValue` up to but not including `maxValue`, or all of them; ascending.
    static std::vector<int> RandomSortedUniqueRangedArray(int arrayLength, int minValue, int maxValue,
                                                          Random& random = Random::Shared());
    // A default value when there are no items.
    template <class Items>
    static typename Items::value_type RandomItem(const Items& items, Random& random = Random::Shared()) {
        if (items.empty()) return {};
        return items[random.Range(0, static_cast<int>(items.size()))];
    }
    static void ShuffleList(auto& items) { Random::Shared().Shuffle(items); }

    static bool IsPowerOfTwo(int num);
    // 123,456 with two digits gives 120,000. Values below 10 stay as they are.
    static double RoundToXLeadingDigits(double origValue, int leadingDigits);
    static float Average(std::span<const float> values);
};

}  // namespace framework
