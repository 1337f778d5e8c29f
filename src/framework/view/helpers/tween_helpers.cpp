#include "framework/view/helpers/tween_helpers.h"

#include "engine/scene/transform.h"

namespace framework {
namespace {

// Each step covers the same share of the way that is left as of the progress that is left.
class Pursuit {
public:
    Pursuit(const Transform& target, Vec3 offset)
        : _target(target), _offset(offset), _goal(target.TransformPoint(offset)) {}

    Vec3 Step(Vec3 from, float progress) {
        if (_target) _goal = _target->TransformPoint(_offset);
        const float last = std::exchange(_progress, progress);
        // An overshooting ease passes 1 on its way, where no progress is left to share.
        if (progress >= 1 || last >= 1) return _goal;
        return LerpUnclamped(from, _goal, (progress - last) / (1 - last));
    }

    Vec3 Goal() const { return _goal; }

private:
    Ref<const Transform> _target;
    Vec3 _offset;
    Vec3 _goal;
    float _progress = 0;
};

Vec3 UnitOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

}  // namespace

Tween TweenMoveTo(Transform& mover, const Transform& target, float seconds) {
    return TweenMoveTo(mover, target, Vec3(0), seconds);
}

Tween TweenMoveTo(Transform& mover, const Transform& target, Vec3 localOffset, float seconds) {
    return TweenProgress(mover, seconds, [&mover, pursuit = Pursuit(target, localOffset)](float progress) mutable {
        mover.SetPosition(pursuit.Step(mover.Position(), progress));
    });
}

Tween TweenMoveParabola(Transform& mover, const Transform& target, Vec3 localOffset, Vec3 forward, float amplitude,
                        float seconds) {
    Pursuit pursuit(target, localOffset);
    Vec3 base = mover.Position();
    return TweenProgress(mover, seconds, [=, &mover](float progress) mutable {
        const Vec3 before = base;
        base = pursuit.Step(before, progress);
        const Vec3 sideways = UnitOrZero(glm::cross(pursuit.Goal() - before, forward));
        const float fromMiddle = 2 * progress - 1;
        mover.SetPosition(base + sideways * amplitude * (1 - fromMiddle * fromMiddle));
    });
}

}  // namespace framework
