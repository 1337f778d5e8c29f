#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// A place on a spline, in the spline's own space.
struct SplineSample {
    Vec3 Location;
    Vec3 Tangent;  // the direction of travel, of length 1
    // Multiplied by FromEuler({90, 0, 180}), this lays a picture flat with its top facing the direction of travel.
    Quat Rotation;
};

// A way in the plane of its object, measured so that things can follow it at an even speed.
class Spline : public Component {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;
    void Check() const override;

    float Length() const { return _stations.empty() ? 0 : _stations.back().Distance; }
    // A closed spline goes round again; an open one stops at its ends.
    SplineSample SampleAtDistance(float distance) const;

private:
    struct Station {
        Vec2 Point;
        Vec2 Tangent;
        float Distance;
    };

    Vec2 PointAt(int index) const;
    void AddStation(Vec2 point, Vec2 direction);
    void AddCorner(int index);
    float RoomBefore(int index, int side) const;
    void AddSmoothSegment(int index);

    std::vector<Vec2> _points;
    bool _closed = false;
    // Straight lines with corners rounded by this radius, or, if Smooth, a curve through every point.
    float _cornerRadius = 0;
    bool _smooth = false;

    std::vector<Station> _stations;
};

}  // namespace engine
