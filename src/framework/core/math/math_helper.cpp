/*
 * Implements the clamps, random picks and rounding that are too long for the header. The angle
 * functions treat a minimum above the maximum as a range that wraps through 0. The random picks
 * draw from the source passed in, except the 64-bit range, which uses the shared one.
 */
#include "framework/core/math/math_helper.h"

#include <bit>
#include <numeric>
#include <set>

namespace framework {

float MathHelper::LimitAngle(float value, float min, float max) {
    if (min < max) return Limit(value, min, max);
    // Equal ends leave a single angle to return.
    if (!(min > max)) return min;
    if (value > min || value < max) return value;
    // With min 300 and max 60, 350 and 20 have already passed; the gap's middle is 180, so 100
    // becomes 60 and 200 becomes 300.
    return value <= (min + max) / 2 ? max : min;
}

bool MathHelper::IsOutsideAngle(float value, float min, float max) {
    if (min < max) return IsOutsideLimit(value, min, max);
    if (min > max) return value >= max && value <= min;
    return true;
}

std::int64_t MathHelper::RandomRange(std::int64_t min, std::int64_t max) {
    // Subtracting as doubles avoids integer overflow when the ends are far apart.
    const double length = static_cast<double>(max) - static_cast<double>(min);
    return min + SaturatingCast<std::int64_t>(std::floor(Random::Shared().DoubleValue() * length));
}

int MathHelper::RandomWeighted(std::span<const float> weights, Random& random) {
    const float drawn = std::accumulate(weights.begin(), weights.end(), 0.0f) * random.Value();
    const int count = static_cast<int>(weights.size());
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
        // Strictly greater, so an entry of weight 0 is not picked here even when 0 is drawn:
        // weights 0, 2, 1 then give index 1.
        if (sum > drawn) return i;
    }
    return count - 1;
}

std::vector<int> MathHelper::RandomSortedUniqueRangedArray(int arrayLength, int minValue, int maxValue,
                                                           Random& random) {
    // Widened first, since the distance between two ints may not fit an int.
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    if (arrayLength <= 0 || range <= 0) return {};

    std::set<int> picked;
    // At least half of the range stays free, so a draw is more likely new than not. The set drops
    // repeats and keeps the order ascending.
    if (range >= std::int64_t{arrayLength} * 2) {
        while (std::ssize(picked) < arrayLength) picked.insert(random.Range(minValue, maxValue));
        return {picked.begin(), picked.end()};
    }

    // Most of the range is wanted, so drawing until a new value comes up would take long.
    std::vector<int> remaining(range);
    std::iota(remaining.begin(), remaining.end(), minValue);
    if (arrayLength >= range) return remaining;
    while (std::ssize(picked) < arrayLength) {
        const auto taken = remaining.begin() + random.Range(0, static_cast<int>(remaining.size()));
        picked.insert(*taken);
        // A taken number leaves the pool, so each round adds exactly one.
        remaining.erase(taken);
    }
    return {picked.begin(), picked.end()};
}

bool MathHelper::IsPowerOfTwo(int num) {
    return std::has_single_bit(static_cast<unsigned>(num));
}

double MathHelper::RoundToXLeadingDigits(double origValue, int leadingDigits) {
    if (!std::isfinite(origValue) || std::abs(origValue) < 10) return origValue;
    // 123,456 has six digits; keeping two drops four, giving 12.3456, then 12, then 120,000. If
    // this is zero or negative, neither loop runs and the value is just rounded to a whole number.
    const int dropped = static_cast<int>(std::log10(std::abs(origValue)) + 1) - leadingDigits;
    // Step by step rather than by a power of ten: rewards depend on exactly these rounding errors.
    double value = origValue;
    for (int i = 0; i < dropped; ++i) value /= 10;
    value = std::round(value);
    for (int i = 0; i < dropped; ++i) value *= 10;
    return value;
}

float MathHelper::Average(std::span<const float> values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

}  // namespace framework
