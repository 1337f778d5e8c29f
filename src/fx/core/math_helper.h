#pragma once

#include <glm/vec3.hpp>

#include <span>

// Arithmetic shared by the timing records and the transform animator.
namespace fx::MathHelper {

inline constexpr float Tolerance = 0.00001f;

// A remainder in (0, m]: a whole multiple gives m, so that the end of a cycle is not mistaken for its start.
float Modulo(float a, float m);

bool EqualsInTolerance(float a, float b, float tolerance = Tolerance);

// The shares of the whole time that one step spends moving and holding.
struct Spliting {
    float ProgressDistribution = 1;
    float DelayDistribution = 0;
};
Spliting GetDistribution(unsigned split, float percentDelay);

// The point at share t of a polyline's length. A t outside 0..1 wraps when looping, else extends the end segments.
// `length` saves measuring the line; -1 measures it.
glm::vec3 GetLinePosition(std::span<const glm::vec3> path, float t, bool loop, float length = -1);

}  // namespace fx::MathHelper
