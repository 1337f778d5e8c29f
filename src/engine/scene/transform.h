#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Where an object is, and the rectangle that it covers. Every object has exactly one.
//
// The anchors are two points of the parent's rectangle, as fractions of it. The object's size is the space between
// them plus SizeDelta; its pivot, which is its origin, lies AnchoredPosition away from the same fraction of that space.
// With the defaults (all in the middle, no size) this is a plain position, rotation and scale.
class Transform final : public Component {
public:
    // The fields are the keys that an object has in content: at, z, size, pivot, anchorMin, anchorMax, scale,
    // rotation (about z) and tilt (about x and y).
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    // Empty for a root object. The hierarchy itself is changed through SceneObject.
    Ref<Transform> Parent() const;

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    // As last set: the angles are not wrapped.
    Vec3 LocalEulerAngles() const { return {_tilt, _roll}; }
    void SetLocalEulerAngles(Vec3 degrees);

    // The same in world space.
    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldScale() const;

    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // The lower left corner from AnchorMin, and the upper right corner from AnchorMax.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    // The rectangle in the object's own space, where the pivot is at the origin.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    // Gives the rectangle this size with the anchors as they are.
    void SetSize(Vec2 size);
    // Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

    const Mat4& LocalToWorld() const {
        if (_worldIsStale) RefreshWorld();
        return _localToWorld;
    }
    // An axis with a scale of zero is treated as unscaled, so flattened objects can still be hit and converted into.
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 TransformVector(Vec3 local) const { return LocalToWorld() * Vec4(local, 0); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal() * Vec4(world, 1); }
    Vec3 InverseTransformVector(Vec3 world) const { return WorldToLocal() * Vec4(world, 0); }

    // Changes whenever LocalToWorld may have; lets a renderer keep what it has worked out from it.
    std::uint32_t WorldVersion() const {
        LocalToWorld();
        return _worldVersion;
    }

private:
    friend class SceneObject;

    const Transform* ParentTransform() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    Mat4 LocalMatrix(Vec3 scale) const;
    Mat4 InvertibleLocalToWorld() const;
    void RefreshWorld() const;
    void InvalidateWorld();
    void RefreshRect();

    Vec2 _anchoredPosition{0};
    float _z = 0;
    Vec2 _sizeDelta{0};
    Vec2 _pivot{0.5f};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec3 _scale{1};
    Vec2 _tilt{0};
    float _roll = 0;

    Quat _rotation;
    Rect _rect;
    mutable Mat4 _localToWorld;
    mutable std::uint32_t _worldVersion = 0;
    // While this is set, it is set on all descendants too.
    mutable bool _worldIsStale = true;
};

// Says that the rectangle is what matters about a transform.
using RectTransform = Transform;

}  // namespace engine
