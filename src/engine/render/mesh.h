#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color32.h"

namespace engine {

// A corner of a triangle. The colour is not premultiplied. Channel 0 holds the texture coordinate; the other three
// carry whatever a material's shader wants to be told per vertex.
struct Vertex {
    Vec3 Position{0};
    Color32 Color{255, 255, 255, 255};
    std::array<Vec2, 4> Uv{};
};

// Indexed triangles. Clearing keeps the memory, so a mesh that is rebuilt every frame stops allocating.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<std::uint16_t> Indices;

    bool IsEmpty() const { return Indices.empty(); }
    void Clear();

    // The corners go round the quad, in either direction.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // Adds bottom left, top left, top right and bottom right, in that order.
    void AddQuad(const Rect& area, const Rect& uv, Color32 color);
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
};

}  // namespace engine
