#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

// A seedable random source that gives the same numbers on every platform. Copy it to save its state, assign to restore.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    // The source that the game draws from; seeded when the engine starts.
    static Random& Shared();

    std::uint64_t Next();
    // From 0 up to but not including 1.
    float Value();
    double DoubleValue();
    // From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    Vec2 OnUnitCircle();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    // Throws std::out_of_range when there is nothing to pick.
    auto& Pick(auto& items) { return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))); }

    void Shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t _state;
};

}  // namespace engine
