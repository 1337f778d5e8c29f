/*
 * Builds indexed triangles by appending: a quad adds four vertices and six indices counted from
 * the vertices already there.
 */
#include "engine/render/mesh.h"

#include <limits>
#include <stdexcept>

namespace engine {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const std::size_t first = Vertices.size();
    Vertices.insert(Vertices.end(), {a, b, c, d});
    // Both triangles share the diagonal from a to c, so corners out of order round the quad would
    // make them overlap.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color32 color) {
    // Takes fractions of the rectangles: with X 10 and Width 4, x = 1 lands on 14.
    const auto corner = [&](float x, float y) {
        return Vertex{.Position = {area.X + x * area.Width, area.Y + y * area.Height, 0},
                      .Color = color,
                      .Uv = {Vec2(uv.X + x * uv.Width, uv.Y + y * uv.Height)}};
    };
    AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void Mesh::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    for (const std::size_t index : {a, b, c}) {
        // Indices are 16 bits wide; a larger one would wrap round to an unrelated vertex.
        if (index > std::numeric_limits<std::uint16_t>::max()) {
            throw std::length_error("A mesh holds at most 65536 vertices; split it");
        }
        Indices.push_back(static_cast<std::uint16_t>(index));
    }
}

}  // namespace engine
