#pragma once

#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/tween_shortcuts.h"
#include "framework/core/math/min_max_pair.h"
#include "framework/prelude.h"

namespace framework {

BOOST_DEFINE_ENUM_CLASS(EaseType, Curve, TweenEase)

// Describes how one property of an object goes from a start to an end state. Shared by all windows that use it.
class ATweenAnimation : public Described {
public:
    void Describe(Fields& f) override;

    // The time scale stretches the length and the start delay, but not ReverseDelay.
    Tween Animate(SceneObject& target, const Action& onComplete = {}, float timeScale = 1) const;
    Tween AnimateBack(SceneObject& target, const Action& onComplete = {}, float timeScale = 1) const;
    virtual void SetToStartState(SceneObject& target) const = 0;
    virtual void SetToEndState(SceneObject& target) const = 0;

    // The seconds at which a forward run starts and ends.
    MinMaxPair Duration{0, 1};
    float ReverseDelay = 0;
    bool TimeScaleIndependent = false;
    // An OpenCurve without keys yields to OpenEase.
    EaseType OpenEaseType = EaseType::Curve;
    Curve OpenCurve;
    Ease OpenEase = Ease::OutQuad;

protected:
    // From the present value to the end state.
    virtual Tween TweenToEnd(SceneObject& target, float seconds) const = 0;

private:
    Tween SetupAnimation(SceneObject& target, float timeScale) const;
};

using TweenAnimations = std::vector<std::shared_ptr<ATweenAnimation>>;

// Base of those that change the transform.
class ATweenTransformAnimation : public ATweenAnimation {
public:
    void Describe(Fields& f) override;
    void SetToStartState(SceneObject& target) const override { Set(target.GetTransform(), StartState); }
    void SetToEndState(SceneObject& target) const override { Set(target.GetTransform(), EndState); }

    Vec3 StartState{1};
    Vec3 EndState{0};

protected:
    virtual void Set(Transform& transform, Vec3 state) const = 0;
    Tween TweenToEnd(SceneObject& target, float seconds) const override;
};

class TweenAnchoredPos3DAnimation : public ATweenTransformAnimation {
    void Set(Transform& transform, Vec3 state) const override;
};

class TweenTranslateAnimation : public ATweenTransformAnimation {
    void Set(Transform& transform, Vec3 state) const override { transform.SetLocalPosition(state); }
};

class TweenScaleAnimation : public ATweenTransformAnimation {
    void Set(Transform& transform, Vec3 state) const override { transform.SetLocalScale(state); }
};

class TweenRotateAnimation : public ATweenTransformAnimation {
public:
    void Describe(Fields& f) override;

    engine::RotateMode RotateMode = engine::RotateMode::Shortest;

private:
    void Set(Transform& transform, Vec3 state) const override { transform.SetLocalEulerAngles(state); }
    Tween TweenToEnd(SceneObject& target, float seconds) const override;
};

// Base of those that fade.
class ATweenAlphaAnimation : public ATweenAnimation {
public:
    void Describe(Fields& f) override;
    void SetToStartState(SceneObject& target) const override { Set(target, StartAlpha); }
    void SetToEndState(SceneObject& target) const override { Set(target, EndAlpha); }

    float StartAlpha = 0;
    float EndAlpha = 1;

protected:
    virtual void Set(SceneObject& target, float alpha) const = 0;
    Tween TweenToEnd(SceneObject& target, float seconds) const override;
};

class TweenCanvasGroupAnimation : public ATweenAlphaAnimation {
    void Set(SceneObject& target, float alpha) const override;
};

class TweenGraphicAlphaAnimation : public ATweenAlphaAnimation {
    void Set(SceneObject& target, float alpha) const override;
};

}  // namespace framework
