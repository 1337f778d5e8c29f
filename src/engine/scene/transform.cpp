/*
 * Works out where an object is from its anchored fields and its parent, and keeps two results. The
 * rectangle is pushed: a change of size, pivot or anchors recomputes it at once and goes on to the
 * children if it differs. The world matrix is pulled: setters only mark it stale, and the next
 * read rebuilds it from the parent's. World-space setters convert into the parent's space and pass
 * through the local ones.
 */
#include "engine/scene/transform.h"

#include "engine/core/fields.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Transform::Describe(Fields& f) {
    f("at", _anchoredPosition)("z", _z)("size", _sizeDelta)("pivot", _pivot);
    f("anchorMin", _anchorMin)("anchorMax", _anchorMax)("scale", _scale)("rotation", _roll)("tilt", _tilt);
}

// The quaternion and the rectangle are not fields, so they are derived again from the values just
// read.
void Transform::OnFieldsChanged() {
    _rotation = FromEuler(LocalEulerAngles());
    RefreshRect();
}

Ref<Transform> Transform::Parent() const {
    return const_cast<Transform*>(ParentTransform());
}

const Transform* Transform::ParentTransform() const {
    return Object()._parent ? &Object()._parent->GetTransform() : nullptr;
}

Rect Transform::ParentRect() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->_rect : Rect{};
}

Vec2 Transform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // In a parent from 0 to 100, with anchors 0.2 and 0.6 and pivot 0.5, this is 100 * (0.2 + 0.4
    // * 0.5) = 40.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec3 Transform::LocalPosition() const {
    return {AnchorPoint() + _anchoredPosition, _z};
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_z, position.z) != position.z) InvalidateWorld();
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
}

void Transform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidateWorld();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) == rotation) return;
    // Angles are stored beside the quaternion, so both must change together or Describe would give
    // the old turn.
    const Vec3 degrees = ToEuler(rotation);
    _tilt = degrees;
    _roll = degrees.z;
    InvalidateWorld();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    if (degrees == LocalEulerAngles()) return;
    _tilt = degrees;
    _roll = degrees.z;
    _rotation = FromEuler(degrees);
    InvalidateWorld();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentTransform();
    // Under a parent turned by 30 degrees, a wanted 90 about the same axis becomes a local 60.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * _scale : _scale;
}

void Transform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) RefreshRect();
}

void Transform::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) RefreshRect();
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    RefreshRect();
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void Transform::SetSize(Vec2 size) {
    // Undoes the sum in RefreshRect: a size of 80 in a parent 100 wide, with anchors at 0 and 1,
    // needs a delta of -20.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

std::array<Vec3, 4> Transform::WorldCorners() const {
    const Vec2 min = _rect.Min();
    const Vec2 max = _rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Mat4 Transform::LocalMatrix(Vec3 scale) const {
    Mat4 matrix = _rotation.w == 1 ? Mat4(1) : glm::mat4_cast(_rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(LocalPosition(), 1);
    return matrix;
}

Mat4 Transform::InvertibleLocalToWorld() const {
    const auto usable = [](float scale) { return std::abs(scale) > 1e-8f ? scale : 1.0f; };
    const Mat4 local = LocalMatrix({usable(_scale.x), usable(_scale.y), usable(_scale.z)});
    const Transform* parent = ParentTransform();
    return parent ? parent->InvertibleLocalToWorld() * local : local;
}

Mat4 Transform::WorldToLocal() const {
    const Mat4& world = LocalToWorld();
    // Fails for a determinant of zero, and also for a subnormal, infinite or NaN one.
    if (std::isnormal(glm::determinant(glm::mat3(world)))) return glm::inverse(world);
    Mat4 widened = InvertibleLocalToWorld();
    // The replaced scales can also shift the origin below a flattened parent, so the true one is
    // put back.
    widened[3] = world[3];
    return glm::inverse(widened);
}

void Transform::RefreshWorld() const {
    const Transform* parent = ParentTransform();
    _localToWorld = parent ? parent->LocalToWorld() * LocalMatrix(_scale) : LocalMatrix(_scale);
    _worldIsStale = false;
    // Counted on rebuilding, so several changes between two reads make one new version.
    ++_worldVersion;
}

void Transform::InvalidateWorld() {
    // May stop here because a stale object has only stale descendants; RefreshWorld keeps that
    // true by refreshing the parents first.
    if (std::exchange(_worldIsStale, true)) return;
    for (const auto& child : Object().ChildList()) child->GetTransform().InvalidateWorld();
}

void Transform::RefreshRect() {
    // Comes before the comparison below: new anchors or a new parent rectangle can move the object
    // though its own rectangle stays equal.
    InvalidateWorld();
    const Vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // A width of 110 with pivot 0.5 runs from -55 to 55.
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    if (std::exchange(_rect, rect) == rect) return;
    // By index: a component that hears of its new size may add or remove objects.
    for (std::size_t i = 0; i < Object().ChildList().size(); ++i) Object().ChildList()[i]->GetTransform().RefreshRect();
    // Children are done first, so the hook finds them with their new rectangles.
    Object().Notify(&Component::OnRectChanged);
}

}  // namespace engine
