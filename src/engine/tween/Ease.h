#pragma once

namespace vx {

/// How a change is spread over its time. After Linear, each family comes as In, Out and InOut.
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
};
// clang-format on

/// The progress at `t` of the time: exactly 0 up to the start and 1 from the end on. Back and Elastic overshoot.
float Eased(Ease ease, float t);

}  // namespace vx
