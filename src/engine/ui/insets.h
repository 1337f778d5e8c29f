#pragma once

#include "engine/core/field.h"
#include "engine/core/math.h"

namespace engine {

// A distance from each edge of a rectangle.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    // Left plus right, and top plus bottom.
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::FromMinMax(rect.Min() + Vec2(Left, Bottom), rect.Max() - Vec2(Right, Top));
    }
    Rect Grow(const Rect& rect) const { return Insets{-Left, -Top, -Right, -Bottom}.Shrink(rect); }
};

// [left, top, right, bottom], [horizontal, vertical] or one number for all.
template <>
struct Codec<Insets> {
    static void Read(Insets& field, const Value& value, Reader& reader);
    static Vec4 ToChannels(const Insets& field) { return {field.Left, field.Top, field.Right, field.Bottom}; }
    static Insets FromChannels(Vec4 c) { return {c.x, c.y, c.z, c.w}; }
};

}  // namespace engine
