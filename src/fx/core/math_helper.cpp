#include "fx/core/math_helper.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace fx::MathHelper {
namespace {

float LineLength(std::span<const glm::vec3> path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

float Modulo(float a, float m) {
    if (a == 0 || m == 0) return 0;
    const float remainder = std::fmod(a, m);
    return remainder == 0 || remainder + Tolerance >= m ? m : remainder;
}

bool EqualsInTolerance(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

Spliting GetDistribution(unsigned split, float percentDelay) {
    if (split <= 1) return {};
    return {(1 - percentDelay) / static_cast<float>(split), percentDelay / static_cast<float>(split - 1)};
}

glm::vec3 GetLinePosition(std::span<const glm::vec3> path, float t, bool loop, float length) {
    if (path.empty()) return {};
    if (length < 0) length = LineLength(path);
    const float distance = loop ? Modulo(length * t, length) : length * t;

    glm::vec3 point = path.front();
    float walked = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float segment = glm::distance(path[i - 1], path[i]);
        if (segment == 0) continue;
        point = glm::mix(path[i - 1], path[i], (distance - walked) / segment);
        walked += segment;
        if (walked >= distance) break;
    }
    return point;
}

}  // namespace fx::MathHelper
