/*
 * Holds a grid's width and height as a plain value that can be read from content, printed,
 * compared and used as a key in hashed containers.
 */
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/fields.h"
#include "framework/prelude.h"

namespace framework {

// The dimensions of a grid.
struct Size {
    int Width = 0;
    int Height = 0;

    void Describe(Fields& f) { f("Width", Width)("Height", Height); }

    int Length() const { return Width * Height; }
    std::string ToString() const { return fmt::format("({}, {})", Width, Height); }
    bool operator==(const Size&) const = default;
};

}  // namespace framework

template <>
struct std::hash<framework::Size> {
    // 3 by 5 and 5 by 3 hash alike; equality tells them apart.
    std::size_t operator()(const framework::Size& size) const { return size.Width ^ size.Height; }
};
