/*
 * Lays down points along an object's path, ages them and draws them as a textured ribbon. Each
 * Simulate ages the points, drops those that are too old and then adds or moves the newest one, so
 * that it starts the frame at age 0. Points run from oldest to newest, and JoinsPrevious splits
 * them into separate strips where emission paused. Draw rebuilds the mesh from them.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER_TYPE(TrailRenderer);

void TrailRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("Emitting", Emitting)("Seconds", Seconds)("Width", Width)("MinVertexDistance", MinVertexDistance);
    f("WidthOverTrail", WidthOverTrail)("ColorGradient", ColorGradient)("Sprite", Sprite)("Material", Material);
}

void TrailRenderer::Clear() {
    _points.clear();
    _wasEmitting = false;
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Simulate() {
    for (Point& point : _points) point.Age += Time::Delta();
    DropExpired();
    if (Emitting) Extend();
    _wasEmitting = Emitting;
}

void TrailRenderer::DropExpired() {
    const auto firstAlive = std::ranges::find_if(_points, [&](const Point& point) { return point.Age < Seconds; });
    auto firstKept = firstAlive;
    if (firstAlive != _points.begin() && firstAlive != _points.end() && firstAlive->JoinsPrevious) {
        // The tail slides along its last segment, so that the ribbon does not shorten in jerks.
        Point& tail = *--firstKept;
        // The share of the segment that has run out. With Seconds at 0.5, a tail aged 0.6 and a
        // next point aged 0.4 give 0.1 / 0.2 = 0.5, so the tail moves halfway and is set back to
        // 0.5.
        const float expired = (tail.Age - Seconds) / (tail.Age - firstAlive->Age);
        tail.Position = glm::mix(tail.Position, firstAlive->Position, expired);
        tail.Age = Seconds;
    }
    _points.erase(_points.begin(), firstKept);
    // The oldest point has nothing before it. DirectionAt and Draw reach for the point before
    // whenever this is set, and would read outside the list.
    if (!_points.empty()) _points.front().JoinsPrevious = false;
}

// The newest point follows the object until it is far enough from the one before to be left behind.
void TrailRenderer::Extend() {
    const Point here{GetTransform().Position(), 0, _wasEmitting && !_points.empty()};
    // True only if the newest point ends a segment, so there are at least two points and [-2]
    // exists. A newest point that starts a strip is never replaced, as it anchors the strip.
    const bool hasSegment = here.JoinsPrevious && _points.back().JoinsPrevious;
    if (hasSegment &&
        glm::distance(_points.back().Position, _points.end()[-2].Position) <= MinVertexDistance * UnitLength()) {
        _points.back() = here;
    } else {
        _points.push_back(here);
    }
}

float TrailRenderer::UnitLength() const {
    return glm::length(Vec3(GetTransform().LocalToWorld()[0]));
}

// The way that the path runs through a point; zero where it stands still.
Vec2 TrailRenderer::DirectionAt(std::size_t index) const {
    const bool hasNext = index + 1 < _points.size() && _points[index + 1].JoinsPrevious;
    const Point& before = _points[_points[index].JoinsPrevious ? index - 1 : index];
    const Point& after = _points[hasNext ? index + 1 : index];
    const Vec2 way = after.Position - before.Position;
    const float length = glm::length(way);
    // A point without neighbours in its strip is compared with itself; its zero vector is returned
    // as it is, to avoid dividing by zero.
    return length > 0 ? way / length : way;
}

void TrailRenderer::Draw(DrawList& list) {
    if (_points.size() < 2) return;
    const Rect uv = Sprite ? Sprite->Uv : Rect{0, 0, 1, 1};
    const float halfWidth = Width * UnitLength() / 2;
    _mesh.Clear();
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        const float along = point.Age / Seconds;
        const Vec2 direction = DirectionAt(i);
        const Vec3 left = Vec3(-direction.y, direction.x, 0) * halfWidth * WidthOverTrail.Evaluate(along);
        const Color32 color(ColorGradient.Evaluate(along));
        const float u = uv.X + along * uv.Width;
        _mesh.Vertices.push_back({point.Position - left, color, {Vec2(u, uv.Y)}});
        _mesh.Vertices.push_back({point.Position + left, color, {Vec2(u, uv.Y + uv.Height)}});
        if (!point.JoinsPrevious) continue;
        // Point i owns vertices 2i and 2i + 1, also when it starts a strip, so the pair before it
        // is 2i - 2 and 2i - 1. For i = 1 the triangles are 0, 1, 2 and 1, 3, 2.
        _mesh.AddTriangle(2 * i - 2, 2 * i - 1, 2 * i);
        _mesh.AddTriangle(2 * i - 1, 2 * i + 1, 2 * i);
    }
    list.Add(_mesh, Sprite ? Sprite->Texture.get() : nullptr, Material.get());
}

}  // namespace engine
