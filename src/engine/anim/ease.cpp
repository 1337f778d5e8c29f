#include "engine/anim/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// After Linear, the eases come in threes (In, Out, InOut) in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

// A ball dropped onto the goal: four parabolas, each a quarter as high as the one before.
float Drop(float t) {
    const auto arc = [x = t * 2.75f](float centre, float lowest) { return (x - centre) * (x - centre) + lowest; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    constexpr float elasticPeriod = 0.3f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / elasticPeriod);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - Drop(1 - t);
    }
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Smooth) return t * t * (3 - 2 * t);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In) return EaseIn(family, t, overshoot);
    if (side == Side::Out) return 1 - EaseIn(family, 1 - t, overshoot);

    // Each half covers half the way, so it needs more overshoot to swing as far.
    overshoot *= 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace engine
