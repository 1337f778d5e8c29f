/*
 * Holds the rules that turn a progress t into a rotation, scale or position, and the helpers for
 * the drawn path. The animator calls Init when it is enabled and then Apply with the target and t.
 * For positions, PointAt finds the point on the chosen shape, Apply writes the axes that MoveMode
 * allows, and FaceTheWay then turns the target along the distance it has covered. Copy and Paste
 * exchange timings between settings through one slot shared by the animators.
 */
#include "fx/animation/transform_settings.h"

#include "engine/core/fields.h"
#include "fx/animation/transform_animator_ultimate.h"
#include "fx/core/math_helper.h"

namespace fx {
namespace {

float Within(Vec2 range, float t) {
    // Values of t outside 0 to 1 go past the ends: a range of 0 to 360 at 1.25 gives 450.
    return LerpUnclamped(range.x, range.y, t);
}

bool IsSamePoint(Vec3 a, Vec3 b) {
    return glm::distance(a, b) <= MathHelper::Tolerance;
}

}  // namespace

void Settings::Describe(Fields& f) {
    f("AdvancedTiming", AdvancedTiming)("TimeSettings", TimeSettings);
}

void Settings::Init(TransformAnimatorUltimate& animator) {
    TransformAnimator = animator;
}

void Settings::Copy() const {
    TransformAnimatorUltimate::TempTimeSettings->emplace().Set(TimeSettings);
}

void Settings::Paste() {
    const std::optional<TimeControler>& copied = *TransformAnimatorUltimate::TempTimeSettings;
    if (!copied) return;
    TimeSettings.Set(*copied);
    // Restarts the animator so that it plays by the pasted timing. Before Init has run there is no
    // animator, and just the values are taken over.
    if (TransformAnimator) TransformAnimator->ResetTimers();
}

void RotationSettings::Describe(Fields& f) {
    Settings::Describe(f);
    f("AngleSettings", AngleSettings)("AngleRange", AngleRange)("AngleShift", AngleShift);
    f("ReverseRotation", ReverseRotation)("UseLocalSpace", UseLocalSpace);
}

void RotationSettings::Apply(Transform& target, float t) const {
    // Without AngleSettings it is one full turn: t 0.25 gives 90 degrees, or -90 with
    // ReverseRotation.
    const Vec2 range = AngleSettings ? AngleRange + AngleShift : Vec2(0, ReverseRotation ? -360 : 360);
    const Vec3 angles(0, 0, Within(range, t));
    if (UseLocalSpace) {
        target.SetLocalEulerAngles(angles);
    } else {
        target.SetRotation(FromEuler(angles));
    }
}

void ScaleSettings::Describe(Fields& f) {
    Settings::Describe(f);
    f("_ScaleMode", Mode)("ScaleRange", ScaleRange)("ScaleRangeX", ScaleRangeX)("ScaleRangeY", ScaleRangeY);
}

void ScaleSettings::Apply(Transform& target, float t) const {
    const float x = Within(ScaleRangeX, t);
    const float y = Within(ScaleRangeY, t);
    switch (Mode) {
        case ScaleMode::Together: return target.SetLocalScale(Within(ScaleRange, t));
        // The axis that is not animated keeps its present value, and z follows the animated one.
        case ScaleMode::x: return target.SetLocalScale({x, target.LocalScale().y, x});
        case ScaleMode::y: return target.SetLocalScale({target.LocalScale().x, y, y});
        case ScaleMode::Separately: break;
    }
    target.SetLocalScale({x, y, y});
}

void RotationByDirectioan::Describe(Fields& f) {
    f("MinimalDistance", MinimalDistance)("FlipScaleY", FlipScaleY)("InverseFlip", InverseFlip);
}

void PathEditor::Describe(Fields& f) {
    f("Path", Path)("ContinueToStart", ContinueToStart);
}

void PathEditor::ValidatePath(const Transform& target) {
    const int count = static_cast<int>(Path.size());
    // A path that has grown since the last count gets the target's position as its newest point:
    // with PointCount 3 and four points, the fourth is set. Treating a negative count as 0 ensures
    // the path is not empty when back() is called.
    if (count > std::max(PointCount, 0)) Path.back() = target.LocalPosition();
    PointCount = count;
}

void PathVisualEditor::StoreLine(std::vector<Vec3> line, PathEditor& editor) {
    // Flattened before the comparisons below, so that points differing only in depth count as the
    // same.
    for (Vec3& point : line) point.z = 0;
    if (line.size() > 1 && editor.ContinueToStart) {
        // The closing point may already be there: A B C A becomes A B C A A, and the removal of
        // neighbouring duplicates below brings it back to A B C A. Without ContinueToStart the
        // same line is stored as A B C.
        line.push_back(line.front());
    } else if (line.size() > 1 && IsSamePoint(line.back(), line.front())) {
        line.pop_back();
    }
    line.erase(std::unique(line.begin(), line.end(), IsSamePoint), line.end());
    editor.Path = std::move(line);
    if (editor.Path.size() >= CostlyPointCount) {
        Log::Error("Vykonovo narocne cesta ma: {} bodov OPTIMALIZUJ CESTU", editor.Path.size());
    }
}

void PositionSettings::Describe(Fields& f) {
    Settings::Describe(f);
    f("MoveMode", MoveMode)("_RotationByDirection", RotationByDirection)("RotationSetting", RotationSetting);
    f("_Shape", Way)("StartPosition", StartPosition)("Range", Range)("_StartPosition", From)("_EndPosition", To);
    f("StartTransform", StartTransform)("EndTransform", EndTransform)("_PathEditor", Polyline);
}

void PositionSettings::Init(TransformAnimatorUltimate& animator) {
    Settings::Init(animator);
    // Points that exist at this moment are counted as known, so ValidatePath will not move the
    // last of them.
    Polyline.PointCount = static_cast<int>(Polyline.Path.size());
}

Vec2 PositionSettings::PointAt(float t) const {
    switch (Way) {
        // Range is the full width and height. With Range (4, 2) the path starts at the top, (0, 1)
        // from StartPosition, and is close to (2, 0) at t 0.25, so it runs clockwise.
        case Shape::Circle: return StartPosition + Vec2(std::sin(6.28f * t), std::cos(6.28f * t)) * Range / 2.0f;
        case Shape::Rectangle:
        // StartPosition is the centre; with Range (4, 2) the corner that the walk starts from lies
        // at (-2, 1) from it.
        case Shape::RectangleUniform: return StartPosition + Vec2(-Range.x, Range.y) / 2.0f + PointOnRectangle(t);
        case Shape::Range: return LerpUnclamped(StartPosition - Range, StartPosition + Range / 2.0f, t);
        case Shape::Position: return LerpUnclamped(From, To, t);
        case Shape::PositionByTransform:
            if (!StartTransform || !EndTransform) return {};
            return LerpUnclamped(StartTransform->LocalPosition(), EndTransform->LocalPosition(), t);
        case Shape::Path: return MathHelper::GetLinePosition(Polyline.Path, t, Polyline.ContinueToStart);
    }
    return {};
}

// Clockwise from the upper left corner, which is the origin.
Vec2 PositionSettings::PointOnRectangle(float t) const {
    // Going round a square and stretching the result gives each side a quarter of the time.
    const bool uniform = Way == Shape::RectangleUniform;
    const Vec2 size = uniform ? Vec2(1) : Range;
    const Vec3 corners[] = {{0, 0, 0}, {size.x, 0, 0}, {size.x, -size.y, 0}, {0, -size.y, 0}, {0, 0, 0}};
    const Vec2 point = MathHelper::GetLinePosition(corners, t, true);
    // The point (0.5, -1) of the unit square becomes (2, -2) with Range (4, 2).
    return uniform ? point * Range : point;
}

void PositionSettings::Apply(Transform& target, float t, Vec3& lastPosition) const {
    if (MoveMode != MoveModes::Off) {
        const Vec2 point = PointAt(t);
        const Vec3 now = target.LocalPosition();
        target.SetLocalPosition(
            {MoveMode == MoveModes::Y ? now.x : point.x, MoveMode == MoveModes::X ? now.y : point.y, 0});
    }
    // Also runs with MoveMode Off, where the target turns towards wherever something else has
    // moved it.
    if (RotationByDirection) FaceTheWay(target, lastPosition);
}

void PositionSettings::FaceTheWay(Transform& target, Vec3& lastPosition) const {
    const Vec2 moved = target.LocalPosition() - lastPosition;
    // Returning without touching lastPosition lets small steps add up: with a minimum of 0.1 and
    // steps of 0.04 in one direction, the third reaches 0.12 and turns the target.
    if (glm::length(moved) < RotationSetting.MinimalDistance) return;

    const Quat heading = FromEuler({0, 0, std::atan2(moved.y, moved.x) * RadiansToDegrees});
    target.SetRotation(heading);
    if (RotationSetting.FlipScaleY) {
        // The angle lies between -180 and 180, so the sign of the quaternion's z is that of the
        // angle. Moving straight up gives 90 degrees and a positive z, which flips unless
        // InverseFlip is set.
        const bool flipped = (heading.z > 0) != RotationSetting.InverseFlip;
        Vec3 scale = target.LocalScale();
        // Sets the sign and keeps the size, so repeated calls do not flip back and forth: -2
        // becomes 2 when not flipped and stays 2.
        scale.y = std::copysign(scale.y, flipped ? -1.0f : 1.0f);
        target.SetLocalScale(scale);
    }
    lastPosition = target.LocalPosition();
}

}  // namespace fx
