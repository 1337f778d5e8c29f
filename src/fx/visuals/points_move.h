#pragma once

#include <vector>

#include "fx/core/fast_update.h"

namespace fx {

// Moves the object through a list of points at an even speed. All of it is in world space, and a point counts as
// reached from one unit away.
class PointsMove : public UpdateInEditorCore {
public:
    void Describe(Fields& f) override;

    // Starts again.
    void Refresh();
    void Reset() { Refresh(); }
    // Takes the points from where the listed objects are now.
    void FillPositions();
    void AddPosition(Vec3 point) { _points.push_back(point); }

    // With the way from the last goal to the new one.
    Signal<PointsMove&, Vec3> DIRECTION_CHANGE;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void HeadForNextPoint();

    bool _loop = false;
    bool _firstPositionSet = false;  // jumps to the start point first
    float _speed = 0;
    std::vector<Ref<SceneObject>> _positions;
    int _indexStart = 0;

    std::vector<Vec3> _points;
    Vec3 _goal{0};
    std::size_t _next = 0;
    bool _finished = true;
};

}  // namespace fx
