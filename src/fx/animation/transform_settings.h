#pragma once

#include <optional>
#include <vector>

#include "fx/core/time_controler.h"

// How a transform animator turns, scales and moves its target.
namespace fx {

class TransformAnimatorUltimate;

struct Settings {
    void Describe(Fields& f);
    void Init(TransformAnimatorUltimate& animator);
    // Carry the timing from one setting to another, through TransformAnimatorUltimate::TempTimeSettings.
    void Copy() const;
    void Paste();

    bool AdvancedTiming = false;  // follows TimeSettings in place of the animator's own
    TimeControler TimeSettings;
    Ref<TransformAnimatorUltimate> TransformAnimator;
};

struct RotationSettings : Settings {
    void Describe(Fields& f);
    void Apply(Transform& target, float t) const;

    bool AngleSettings = false;  // sweeps AngleRange in place of a full turn
    Vec2 AngleRange{90, -90};
    float AngleShift = 0;
    bool ReverseRotation = true;  // a full turn goes clockwise
    bool UseLocalSpace = false;
};

struct ScaleSettings : Settings {
    enum class ScaleMode { Together, x, y, Separately };
    BOOST_DESCRIBE_NESTED_ENUM(ScaleMode, Together, x, y, Separately)

    void Describe(Fields& f);
    void Apply(Transform& target, float t) const;
    bool XScaleMode() const { return Mode == ScaleMode::x || Mode == ScaleMode::Separately; }
    bool YScaleMode() const { return Mode == ScaleMode::y || Mode == ScaleMode::Separately; }

    ScaleMode Mode = ScaleMode::Together;
    Vec2 ScaleRange{1, 1.25f};
    Vec2 ScaleRangeX{1, 1.25f};
    Vec2 ScaleRangeY{1.25f, 1};
};

struct RotationByDirectioan {
    void Describe(Fields& f);

    float MinimalDistance = 0.35f;  // shorter moves do not turn the target
    bool FlipScaleY = false;
    bool InverseFlip = false;
};

// A polyline, and the help that a tool gets in editing one.
struct PathEditor {
    void Describe(Fields& f);
    // After an edit: a point that was added goes to where the target stands.
    void ValidatePath(const Transform& target);

    std::vector<Vec3> Path;
    bool ContinueToStart = true;
    int PointCount = -1;
};

// Takes a line that was drawn by hand as a path.
struct PathVisualEditor {
    static constexpr std::size_t CostlyPointCount = 100;

    // Flattens it, closes or opens it as `editor` asks, and drops repeated points.
    static void StoreLine(std::vector<Vec3> line, PathEditor& editor);
};

struct PositionSettings : Settings {
    enum class MoveModes { Both, X, Y, Off };
    BOOST_DESCRIBE_NESTED_ENUM(MoveModes, Both, X, Y, Off)
    enum class Shape { Circle = 1, Rectangle, RectangleUniform, Range, Position, PositionByTransform, Path };
    BOOST_DESCRIBE_NESTED_ENUM(Shape, Circle, Rectangle, RectangleUniform, Range, Position, PositionByTransform, Path)

    void Describe(Fields& f);
    void Init(TransformAnimatorUltimate& animator);
    Vec2 PointAt(float t) const;
    // `lastPosition` is where the target was when it last turned to face its way.
    void Apply(Transform& target, float t, Vec3& lastPosition) const;
    // Whether the shape is given by StartPosition and Range.
    bool IsShapePosition() const { return Way >= Shape::Circle && Way <= Shape::Range; }

    MoveModes MoveMode = MoveModes::Both;
    bool RotationByDirection = false;
    RotationByDirectioan RotationSetting;
    Shape Way = Shape::Range;
    Vec2 StartPosition{0};
    Vec2 Range{0};
    Vec2 From{0};  // these two for Shape::Position
    Vec2 To{0};
    Ref<Transform> StartTransform;
    Ref<Transform> EndTransform;
    PathEditor Polyline;

private:
    Vec2 PointOnRectangle(float t) const;
    void FaceTheWay(Transform& target, Vec3& lastPosition) const;
};

}  // namespace fx
