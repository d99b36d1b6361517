/*
 * Draws numbers from a single 64-bit counter that Next advances and scrambles; the other draws all
 * go through it, so their order decides the results.
 */
#include "engine/math/Random.h"

#include "engine/Service.h"

namespace vx {

Random& Random::Shared() {
    return Service<Random>();
}

std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    // The 64-bit difference cannot overflow. Reversed bounds count down: Range(5, 2) gives 5, 4 or
    // 3.
    const auto offset = static_cast<std::int64_t>(Next() % std::abs(std::int64_t{max} - min));
    return static_cast<int>(max > min ? min + offset : min - offset);
}

float Random::Value() {
    // Twenty-four bits fit a float exactly, so nothing rounds up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

Vec2 Random::InsideCircle() {
    const float angle = Range(0.0f, 2 * PI);
    // The square root spreads points evenly by area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

}  // namespace vx
