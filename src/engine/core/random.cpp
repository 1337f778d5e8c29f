/*
 * Every draw comes from Next, which advances a single 64-bit state, so the number and order of
 * calls decide all later results.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"

namespace engine {

Random& Random::Shared() {
    static PerRun<Random> shared;
    return *shared;
}

// SplitMix64: one word of state, and good from any seed.
std::uint64_t Random::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float Random::Value() {
    // Keeps the top 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

double Random::DoubleValue() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    // Widened first, as max - min can overflow an int.
    const auto width = static_cast<double>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(width * DoubleValue()));
}

Vec2 Random::OnUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = OnUnitCircle();
    // The square root spreads points evenly over the area; a plain radius would crowd the centre.
    return direction * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        // Braces fix the order of the three draws from left to right.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace engine
