#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

// The shape of a movement from 0 to 1. Smooth starts and ends gently; Step stays at 0 until the very end.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Smooth,
    Step,
};
// clang-format on
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                    OutBounce, InOutBounce, Smooth, Step)

// Makes the Back eases pass their goal by a tenth.
inline constexpr float DefaultOvershoot = 1.70158f;

// Exactly 0 at and before t = 0, exactly 1 at and after t = 1. Only the Back eases read `overshoot`.
float EvaluateEase(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace engine
