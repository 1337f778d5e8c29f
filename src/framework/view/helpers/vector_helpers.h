#pragma once

#include <algorithm>

#include "engine/core/math.h"
#include "framework/prelude.h"

// Copies of a vector with some components changed: WithY(v, 0), WithXZAdd(v, 1, 2), LimitX(v, -1, 1).
// Each name takes a Vec2 or a Vec3, and then one value for each axis that it names.

namespace framework {
namespace detail {

template <int>
using FloatFor = float;
template <int>
using Vec2For = Vec2;

template <int First, int Second>
constexpr auto Swizzle = [](Vec3 v) { return Vec2(v[First], v[Second]); };

template <int... Axes>
struct ReplaceAxes {
    Vec3 operator()(Vec3 v, FloatFor<Axes>... values) const {
        ((v[Axes] = values), ...);
        return v;
    }
    // Giving a flat vector a z makes it a Vec3.
    auto operator()(Vec2 v, FloatFor<Axes>... values) const {
        return glm::vec<std::max({2, Axes + 1 ...}), float>((*this)(Vec3(v, 0), values...));
    }
};

template <int... Axes>
constexpr auto AddToAxes = [](auto v, FloatFor<Axes>... values) {
    static_assert(((Axes < v.length()) && ...));
    ((v[Axes] += values), ...);
    return v;
};

template <int... Axes>
constexpr auto MultiplyAxes = [](auto v, FloatFor<Axes>... factors) {
    static_assert(((Axes < v.length()) && ...));
    ((v[Axes] *= factors), ...);
    return v;
};

template <int... Axes>
struct LimitAxes {
    // Each range holds its minimum in x and its maximum in y.
    Vec3 operator()(Vec3 v, Vec2For<Axes>... ranges) const {
        ((v[Axes] = Clamp(v[Axes], ranges.x, ranges.y)), ...);
        return v;
    }
    // A minimum and a maximum for each axis in turn.
    template <std::convertible_to<float>... Bounds>
        requires(sizeof...(Bounds) == 2 * sizeof...(Axes))
    Vec3 operator()(Vec3 v, Bounds... bounds) const {
        const float list[] = {static_cast<float>(bounds)...};
        const float* range = list;
        for (const int axis : {Axes...}) {
            v[axis] = Clamp(v[axis], range[0], range[1]);
            range += 2;
        }
        return v;
    }
};

}  // namespace detail

inline constexpr auto XY = detail::Swizzle<0, 1>;
inline constexpr auto XZ = detail::Swizzle<0, 2>;
inline constexpr auto YZ = detail::Swizzle<1, 2>;
inline constexpr auto YX = detail::Swizzle<1, 0>;
inline constexpr auto ZX = detail::Swizzle<2, 0>;
inline constexpr auto ZY = detail::Swizzle<2, 1>;

inline constexpr detail::ReplaceAxes<0> WithX;
inline constexpr detail::ReplaceAxes<1> WithY;
inline constexpr detail::ReplaceAxes<2> WithZ;
inline constexpr detail::ReplaceAxes<0, 1> WithXY;
inline constexpr detail::ReplaceAxes<0, 2> WithXZ;
inline constexpr detail::ReplaceAxes<1, 2> WithYZ;

inline constexpr auto WithXAdd = detail::AddToAxes<0>;
inline constexpr auto WithYAdd = detail::AddToAxes<1>;
inline constexpr auto WithZAdd = detail::AddToAxes<2>;
inline constexpr auto WithXYAdd = detail::AddToAxes<0, 1>;
inline constexpr auto WithXZAdd = detail::AddToAxes<0, 2>;
inline constexpr auto WithYZAdd = detail::AddToAxes<1, 2>;

inline constexpr auto WithXMultiply = detail::MultiplyAxes<0>;
inline constexpr auto WithYMultiply = detail::MultiplyAxes<1>;
inline constexpr auto WithZMultiply = detail::MultiplyAxes<2>;
inline constexpr auto WithXYMultiply = detail::MultiplyAxes<0, 1>;
inline constexpr auto WithXZMultiply = detail::MultiplyAxes<0, 2>;
inline constexpr auto WithYZMultiply = detail::MultiplyAxes<1, 2>;

inline constexpr detail::LimitAxes<0> LimitX;
inline constexpr detail::LimitAxes<1> LimitY;
inline constexpr detail::LimitAxes<2> LimitZ;
inline constexpr detail::LimitAxes<0, 1> LimitXY;
inline constexpr detail::LimitAxes<0, 2> LimitXZ;
inline constexpr detail::LimitAxes<1, 2> LimitYZ;
inline constexpr detail::LimitAxes<0, 1, 2> LimitXYZ;

inline Vec3 NearestPointOnAxis(Vec3 direction, Vec3 point, bool isNormalized = false) {
    if (!isNormalized) direction = glm::normalize(direction);
    return direction * glm::dot(point, direction);
}

inline Vec3 NearestPointOnLine(Vec3 direction, Vec3 point, Vec3 pointOnLine, bool isNormalized = false) {
    return pointOnLine + NearestPointOnAxis(direction, point - pointOnLine, isNormalized);
}

inline Vec2 ProjectOn(Vec2 vector, Vec2 onNormal) {
    return onNormal * (glm::dot(vector, onNormal) / glm::dot(onNormal, onNormal));
}

// The nearest position inside the rectangle.
inline Vec2 ClampToRect(const Rect& rect, Vec2 position) {
    return {Clamp(position.x, rect.Min().x, rect.Max().x), Clamp(position.y, rect.Min().y, rect.Max().y)};
}

}  // namespace framework
