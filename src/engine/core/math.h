#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// x runs right, y up and z away from the viewer. Angles are in degrees, anticlockwise on the screen.
// The build sets GLM_FORCE_CTOR_INIT: vectors start as zero, matrices and quaternions as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

// Straight (not premultiplied) alpha, channels from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithA(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
    constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    bool operator==(const Color&) const = default;
};

// An axis-aligned rectangle by its lower left corner and its size.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }
    bool Overlaps(const Rect& other) const;
    // The common part; its size is zero when there is none.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Unlike std::clamp, defined for any bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
// `value` wrapped into 0..length, also when it is negative.
float Repeat(float value, float length);
float PingPong(float value, float length);
// Equal but for rounding errors.
bool Approximately(float a, float b);

// Cuts off the fraction. Values out of range give the nearest one in range, NaN gives 0.
template <std::integral Int = int>
constexpr Int SaturatingCast(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

// Halves go to the even neighbour.
inline double RoundToEven(double value) {
    return std::nearbyint(value);
}
inline int RoundToInt(double value) {
    return SaturatingCast(RoundToEven(value));
}
inline int FloorToInt(double value) {
    return SaturatingCast(std::floor(value));
}
inline int CeilToInt(double value) {
    return SaturatingCast(std::ceil(value));
}

// Euler angles turn about z first, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
// The rotation that points z along `forward` and y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace engine
