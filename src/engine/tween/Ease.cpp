/*
 * Turns a share of time into a share of progress. One formula per family, for the way in, is
 * enough: the way out is that formula mirrored in both axes, and the two together are joined from
 * halves.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace vx {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

constexpr int SIDE_COUNT = 3;
/// Overshoots by a tenth.
constexpr float BACK_PULL = 1.70158f;
/// Keeps that tenth when the ease is squeezed into half the range.
constexpr float HALF_BACK_PULL = BACK_PULL * 1.525f;

/// A fall followed by three ever lower parabolas.
float Bounce(float t) {
    // The pieces meet at height 1, where x is 1, 2 and 2.5, and the last ends there at 2.75. At t
    // = 0.5, x is 1.375 and the result 0.125 * 0.125 + 0.75 = 0.765625.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// Expects t between 0 and 1, both excluded. Expo and Elastic do not quite reach 0 at the start, so
// Eased answers for the ends itself. `pull` matters to Back alone.
float EaseIn(Family family, float t, float pull) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * PI / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f);
        case Family::Back: return t * t * ((pull + 1) * t - pull);
        case Family::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // Relies on Ease listing its families in the order of Family, each in the order of Side.
    // InOutCubic has index 8: 8 / 3 = 2 is Cubic and 8 % 3 = 2 is InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / SIDE_COUNT);
    const auto side = static_cast<Side>(index % SIDE_COUNT);
    if (side == Side::In) return EaseIn(family, t, BACK_PULL);
    if (side == Side::Out) return 1 - EaseIn(family, 1 - t, BACK_PULL);
    // For InOutQuad at 0.75 the second half gives 1 - 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t, HALF_BACK_PULL) / 2 : 1 - EaseIn(family, 2 - 2 * t, HALF_BACK_PULL) / 2;
}

}  // namespace vx
