/*
 * Colour parsing, rectangle tests, scalar easing and wrapping, and conversions between Euler
 * angles and quaternions. The functions keep no state, and some build on others: PingPong folds
 * the result of Repeat, and ToEuler undoes the turn order that FromEuler sets.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // One digit is divided by 15 and two by 255, so "#f80" and "#ff8800" give the same colour.
    // Alpha stays 1 unless there are eight digits.
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        // from_chars stops at the first character that is no hex digit, so ending early means bad
        // input.
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return X < other.X + other.Width && other.X < X + Width && Y < other.Y + other.Height && other.Y < Y + Height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps the size from going negative: spans 0..2 and 5..6 give min 5 and max 2,
    // which is raised to 5.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. They may also run downwards: from 10 to 0, the value 2.5
    // gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    // Lands exactly on the target once it is within a step: 0 towards 10 by 3 gives 3, 6, 9, 10.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

float Repeat(float value, float length) {
    // floor rounds down, so -1 with length 3 becomes 2. The clamp catches rounding at either end.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With length 3, the value 4 gives 3 - |4 - 3| = 2, on the way back down.
    return length - std::abs(Repeat(value, length * 2) - length);
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the operands. The tiny floor is needed for two zeros, as the
    // comparison is strict.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::denorm_min() * 8);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinX = Clamp(-m[2][1], -1, 1);
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    const bool locked = std::abs(sinX) > 0.999999f;
    const Vec3 radians(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                       locked ? 0 : std::atan2(m[0][1], m[1][1]));
    // The angles come in from -180 to 180; adding 360 first makes -90 into 270 and keeps fmod from
    // answering a negative.
    const auto wrap = [](float angle) { return std::fmod(angle * RadiansToDegrees + 360, 360.0f); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float Tiny = 1e-6f;
    if (glm::length(forward) < Tiny) return {};
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // `up` lies along `forward`, so their cross product has no direction; another axis that is not
    // parallel to z stands in.
    if (glm::length(x) < Tiny) x = glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, -1) : Vec3(0, 1, 0), z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
