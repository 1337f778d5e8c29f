/*
 * Builds the geometry for sliced, tiled and swept sprites and computes the rectangle of a straight
 * fill. The Add functions append to the mesh, so indices count from the vertices already there.
 * Positions and texture coordinates are worked out side by side from the same shares or lines,
 * which keeps the picture in step with the shape.
 */
#include "engine/ui/image_mesh.h"

#include "engine/render/sprite.h"

namespace engine {
namespace {

// Keeps a tiled mesh within what its indices can count.
constexpr float MostTilesPerAxis = 100;

// The four lines that cut a rectangle into nine, each pair as one point.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 lowBorder, Vec2 highBorder) {
    return {rect.Min(), rect.Min() + lowBorder, rect.Max() - highBorder, rect.Max()};
}

}  // namespace

void AddSliced(Mesh& mesh, const Rect& area, const Sprite& sprite, float borderScale, Color32 color, bool fillCenter) {
    const Vec2 low(sprite.Border.Left, sprite.Border.Bottom);
    const Vec2 high(sprite.Border.Right, sprite.Border.Top);
    // Borders that do not fit shrink along both axes, so that round corners stay round.
    for (const Axis axis : {Horizontal, Vertical}) {
        const float needed = low[axis] + high[axis];
        // Borders of 30 and 30 on a width of 40 bring a scale of 1 down to 40 / 60, so each
        // becomes 20 wide, and the borders of the other axis shrink by the same factor.
        if (needed > 0) borderScale = std::min(borderScale, area.Size()[axis] / needed);
    }
    const Vec2 uvPerUnit = sprite.Uv.Size() / sprite.Size;
    const auto lines = SliceLines(area, low * borderScale, high * borderScale);
    // The texture is cut at the unscaled borders, so a shrunken border still shows its whole
    // picture.
    const auto uvLines = SliceLines(sprite.Uv, low * uvPerUnit, high * uvPerUnit);

    const std::size_t first = mesh.Vertices.size();
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            // All sixteen vertices are added even if cells are left out, because the index
            // arithmetic below relies on four per row.
            mesh.Vertices.push_back(
                {{lines[column].x, lines[row].y, 0}, color, {Vec2(uvLines[column].x, uvLines[row].y)}});
            // A cell is added at its top right vertex, so the first row and column complete none.
            if (row == 0 || column == 0) continue;
            if (row == 2 && column == 2 && !fillCenter) continue;
            // Leaves out cells without width or height, such as those of a border of 0.
            if (lines[row].y <= lines[row - 1].y || lines[column].x <= lines[column - 1].x) continue;
            const std::size_t topRight = first + row * 4 + column;
            // Five back is the lower left vertex, one back the upper left and four back the lower
            // right. For the first cell of an empty mesh that makes 0, 4, 5 and 5, 1, 0.
            mesh.AddTriangle(topRight - 5, topRight - 1, topRight);
            mesh.AddTriangle(topRight, topRight - 4, topRight - 5);
        }
    }
}

void AddTiled(Mesh& mesh, const Rect& area, const Sprite& sprite, float tileScale, Color32 color) {
    // Tiles grow where there would be too many: a width of 1000 with tiles of 5 would need 200, so
    // they are widened to 10.
    const Vec2 tile = glm::max(sprite.Size * tileScale, area.Size() / MostTilesPerAxis);
    const Vec2 count = area.Size() / tile;
    for (int row = 0; row < CeilToInt(count.y); ++row) {
        for (int column = 0; column < CeilToInt(count.x); ++column) {
            const Vec2 cell(column, row);
            // The count keeps its fraction. A width of 250 with tiles of 100 gives 2.5, so the
            // third column shows 0.5 of a tile, in area and texture alike.
            const Vec2 shown = glm::min(count - cell, 1.0f);
            mesh.AddQuad(Rect::FromMinMax(area.Min() + cell * tile, area.Min() + (cell + shown) * tile),
                         Rect::FromMinMax(sprite.Uv.Min(), sprite.Uv.Min() + sprite.Uv.Size() * shown), color);
        }
    }
}

void AddSector(Mesh& mesh, const Rect& area, const Rect& uv, float turns, Color32 color) {
    const auto addVertex = [&](Vec2 share) {
        mesh.Vertices.push_back({{area.Min() + area.Size() * share, 0}, color, {uv.Min() + uv.Size() * share}});
    };
    const auto addOnEdge = [&](float turn) {
        const float angle = std::copysign(turn, turns) * 2 * Pi;
        const Vec2 hand(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the hand out to the edge of the square: an
        // eighth of a turn points at (0.71, 0.71), which becomes the share (1, 1), the upper right
        // corner.
        addVertex(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };

    const std::size_t centre = mesh.Vertices.size();
    addVertex(Vec2(0.5f));
    addOnEdge(0);
    // Corners lie at 0.125, 0.375, 0.625 and 0.875 of a turn. Each one passed needs its own
    // vertex, or a triangle would cut straight across it. A quarter turn thus has the top, one
    // corner and the right edge, which makes two triangles.
    for (float corner = 0.125f; corner < std::abs(turns); corner += 0.25f) addOnEdge(corner);
    addOnEdge(std::abs(turns));
    for (std::size_t i = centre + 2; i < mesh.Vertices.size(); ++i) mesh.AddTriangle(centre, i - 1, i);
}

Rect FilledPart(const Rect& whole, FillMethod method, float amount) {
    // Expects one of the four straight methods; the sweeping ones have to be dealt with by the
    // caller, as Image does.
    const Axis axis = method == FillMethod::LeftToRight || method == FillMethod::RightToLeft ? Horizontal : Vertical;
    // With 0.25 of a width from 0 to 200, 150 stays empty: left to right keeps 0 to 50, right to
    // left keeps 150 to 200.
    const float empty = whole.Size()[axis] * (1 - amount);
    Vec2 min = whole.Min();
    Vec2 max = whole.Max();
    if (method == FillMethod::LeftToRight || method == FillMethod::BottomToTop) {
        max[axis] -= empty;
    } else {
        min[axis] += empty;
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace engine
