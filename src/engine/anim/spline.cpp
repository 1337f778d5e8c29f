/*
 * Turns the points into a list of stations, each with its distance along the way, and answers
 * samples by searching that list. OnFieldsChanged rebuilds it through AddCorner or
 * AddSmoothSegment, and both hand their places to AddStation, which adds up the straight distances
 * between them. Length and SampleAtDistance read just the stations, so a change to the points
 * shows after the next rebuild.
 */
#include "engine/anim/spline.h"

#include "engine/core/fields.h"

namespace engine {
namespace {

constexpr int StepsPerBend = 24;

Vec2 Turned(Vec2 v, float radians) {
    return {v.x * std::cos(radians) - v.y * std::sin(radians), v.x * std::sin(radians) + v.y * std::cos(radians)};
}

Vec2 DirectionOf(Vec2 v) {
    return v == Vec2(0) ? Vec2(0, 1) : glm::normalize(v);
}

}  // namespace

REGISTER_TYPE(Spline);

void Spline::Describe(Fields& f) {
    f("Points", _points)("Closed", _closed)("CornerRadius", _cornerRadius)("Smooth", _smooth);
}

void Spline::Check() const {
    Require(Length() > 0, "a spline needs at least two different points");
}

void Spline::OnFieldsChanged() {
    _stations.clear();
    const int count = static_cast<int>(_points.size());
    if (count < 2) return;
    for (int i = 0; i < count; ++i) {
        if (!_smooth) {
            AddCorner(i);
        } else if (_closed || i + 1 < count) {
            AddSmoothSegment(i);
        }
    }
    // Repeating the first station closes the loop, so that Length counts the stretch back to the
    // start.
    if (_closed) AddStation(_stations.front().Point, _stations.front().Tangent);
}

Vec2 Spline::PointAt(int index) const {
    const int count = static_cast<int>(_points.size());
    // With 4 points, index -1 is point 3 on a closed spline and point 0 on an open one.
    return _points[static_cast<std::size_t>(_closed ? (index + count) % count : Clamp(index, 0, count - 1))];
}

void Spline::AddStation(Vec2 point, Vec2 direction) {
    const float distance = _stations.empty() ? 0 : Length() + glm::distance(_stations.back().Point, point);
    _stations.push_back({point, DirectionOf(direction), distance});
}

void Spline::AddCorner(int index) {
    const Vec2 corner = PointAt(index);
    const Vec2 in = corner - PointAt(index - 1);
    const Vec2 out = PointAt(index + 1) - corner;
    const float turn = std::atan2(in.x * out.y - in.y * out.x, glm::dot(in, out));
    // Each end of an open spline has a zero line on one side, because PointAt clamps, so it
    // becomes a single station facing along the other line.
    if (in == Vec2(0) || out == Vec2(0) || std::abs(turn) < 1e-4f) return AddStation(corner, in + out);

    // The arc leaves the straight this far before the corner; where there is no room for it, it tightens.
    const float slope = std::tan(std::abs(turn) / 2);
    // With radius 1 at a right angle the slope is 1 and the cut 1; if there is room for just 0.5,
    // the radius shrinks to 0.5 as well.
    const float cut = std::min({_cornerRadius * std::abs(slope), RoomBefore(index, -1), RoomBefore(index, 1)});
    const Vec2 heading = glm::normalize(in);
    const Vec2 toCentre = Turned(heading, std::copysign(Pi / 2, turn)) * (cut / slope);
    const Vec2 centre = corner - heading * cut + toCentre;
    for (int step = 0; step <= StepsPerBend; ++step) {
        const float turned = turn * static_cast<float>(step) / StepsPerBend;
        AddStation(centre - Turned(toCentre, turned), Turned(heading, turned));
    }
}

// How much of the line to a neighbouring point a corner may use: half, if that point is a corner too.
float Spline::RoomBefore(int index, int side) const {
    const Vec2 line = PointAt(index + side) - PointAt(index);
    const Vec2 onwards = PointAt(index + 2 * side) - PointAt(index + side);
    // Past an open end the line onwards is zero, which counts as straight, so the corner next to
    // it may use the whole line.
    const bool straight = std::abs(line.x * onwards.y - line.y * onwards.x) < 1e-3f;
    return glm::length(line) * (straight ? 1 : 0.5f);
}

// A Catmull-Rom segment from this point to the next.
void Spline::AddSmoothSegment(int index) {
    const Vec2 from = PointAt(index);
    const Vec2 to = PointAt(index + 1);
    const Vec2 leaving = (to - PointAt(index - 1)) / 2.0f;
    const Vec2 arriving = (PointAt(index + 2) - from) / 2.0f;
    const Vec2 square = 3.0f * (to - from) - 2.0f * leaving - arriving;
    const Vec2 cube = 2.0f * (from - to) + leaving + arriving;
    for (int step = 0; step <= StepsPerBend; ++step) {
        const float t = static_cast<float>(step) / StepsPerBend;
        // The second argument is the derivative of the first, which gives the direction of travel;
        // AddStation brings it to length 1.
        AddStation(from + t * (leaving + t * (square + t * cube)), leaving + t * (2.0f * square + 3 * t * cube));
    }
}

SplineSample Spline::SampleAtDistance(float distance) const {
    if (_stations.empty()) throw std::logic_error(Path() + " has no points");
    if (_closed) distance = Repeat(distance, Length());
    // The search leaves out the first and the last station, so there is one on either side
    // whatever the distance.
    const auto to =
        std::ranges::upper_bound(_stations.begin() + 1, _stations.end() - 1, distance, {}, &Station::Distance);
    const auto from = to - 1;
    const float t = InverseLerp(from->Distance, to->Distance, distance);
    const Vec3 tangent(DirectionOf(Lerp(from->Tangent, to->Tangent, t)), 0);
    return {{Lerp(from->Point, to->Point, t), 0}, tangent, LookRotation(-tangent, {0, 0, -1})};
}

}  // namespace engine
