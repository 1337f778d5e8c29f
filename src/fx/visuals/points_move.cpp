/*
 * Steers towards one goal at a time: each update moves the object straight at it and, once near
 * enough, makes the point at _next the new goal. Enabling rebuilds the points from the listed
 * objects and starts the course again.
 */
#include "fx/visuals/points_move.h"

#include "fx/core/registration.h"

namespace fx {
namespace {

constexpr float ArrivalDistance = 1;

}  // namespace

REGISTER_FX_TYPE(PointsMove);

void PointsMove::Describe(Fields& f) {
    f("_Loop", _loop)("_FistPositionSet", _firstPositionSet)("_Speed", _speed);
    f("_Positions", _positions)("_IndexStart", _indexStart);
}

void PointsMove::OnEnable() {
    UpdateInEditorCore::OnEnable();
    FillPositions();
    Refresh();
}

void PointsMove::FillPositions() {
    _points.clear();
    for (const Ref<SceneObject>& object : _positions) {
        // Empty references are left out, so the start index counts only the points that remain.
        if (object) AddPosition(object->GetTransform().Position());
    }
}

void PointsMove::Refresh() {
    const auto start = static_cast<std::size_t>(std::max(_indexStart, 0));
    // Without a point at the start index, the course stays as it was.
    if (start >= _points.size()) return;
    _finished = false;
    _next = start;
    _goal = _points.front();
    if (!_firstPositionSet || _points.size() < 2) return;

    _next = std::min(start + 1, _points.size() - 1);
    _goal = _points[_next];
    GetTransform().SetPosition(_points[start]);
}

void PointsMove::OnUpdate() {
    if (_points.empty() || (_finished && !_loop)) return;
    const Vec3 position = GetTransform().Position();
    const float distance = glm::distance(position, _goal);
    // The step does not exceed the way left, so a long frame ends on the goal and not beyond it.
    const float step = std::min(_speed * GetDeltaTime(), distance);
    if (distance > 0) GetTransform().SetPosition(LerpUnclamped(position, _goal, step / distance));
    if (distance - step < ArrivalDistance) HeadForNextPoint();
}

void PointsMove::HeadForNextPoint() {
    if (_next >= _points.size()) {
        // Without looping the course ends here. If looping is turned on later, the next update
        // comes back here and goes on from the first point.
        _finished = !_loop;
        if (_finished) return;
        _next = 0;
    }
    const Vec3 reached = std::exchange(_goal, _points[_next++]);
    DIRECTION_CHANGE.Dispatch(*this, _goal - reached);
}

}  // namespace fx
