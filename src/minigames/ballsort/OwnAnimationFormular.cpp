/*
 * Maps linear progress to eased progress with closed formulas picked by number; it keeps no state,
 * so equal input gives equal output.
 */
#include "minigames/ballsort/OwnAnimationFormular.h"

#include <cmath>

namespace vx {

namespace {

constexpr float ELASTIC_FACTOR = 2.0943952f;
constexpr float BACK_PULL = 1.70158f;
constexpr float INOUT_BACK_PULL = 2.5949094f;
constexpr float BOUNCE_N = 7.5625f;
constexpr float BOUNCE_K = 2.75f;

// Four parabolas that meet at height 1: at t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the
// second gives 0.25 + 0.75 = 1. Changing one offset alone makes the motion jump.
float OutBounce(float t) {
    if (t < 1 / BOUNCE_K) return BOUNCE_N * t * t;
    if (t < 2 / BOUNCE_K) {
        t -= 1.5f / BOUNCE_K;
        return BOUNCE_N * t * t + 0.75f;
    }
    if (t < 2.5f / BOUNCE_K) {
        t -= 2.25f / BOUNCE_K;
        return BOUNCE_N * t * t + 0.9375f;
    }
    t -= 2.625f / BOUNCE_K;
    return BOUNCE_N * t * t + 0.984375f;
}

}  // namespace

float OwnAnimationFormular::ft(float t, int ease) {
    switch (ease) {
        case EASE_OUTELASTIC:
            // The ends are pinned because the formula gives about 1.0005 at t = 1.
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * ELASTIC_FACTOR) + 1;
        case EASE_OUTBACK: {
            // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.088.
            const float u = t - 1;
            return 1 + (BACK_PULL + 1) * u * u * u + BACK_PULL * u * u;
        }
        case EASE_OUTBOUNCE: return OutBounce(t);
        case EASE_INOUTBACK: {
            if (t < 0.5f) return (2 * t) * (2 * t) * ((INOUT_BACK_PULL + 1) * 2 * t - INOUT_BACK_PULL) / 2;
            const float a = 2 * t - 2;
            return (a * a * ((INOUT_BACK_PULL + 1) * a + INOUT_BACK_PULL) + 2) / 2;
        }
        case EASE_OUTCUBIC: return 1 - (1 - t) * (1 - t) * (1 - t);
        case EASE_INCUBIC: return t * t * t;
        case EASE_INQUINT: return t * t * t * t * t;
        default: return t;
    }
}

}  // namespace vx
