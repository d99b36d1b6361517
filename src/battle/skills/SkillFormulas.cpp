/*
 * Plain arithmetic for skill conditions, damage, movement and the darkening of the sky; no
 * function here keeps state between calls.
 */
#include "battle/skills/SkillFormulas.h"

#include <algorithm>
#include <cmath>

namespace vx::SkillFormulas {

namespace {

constexpr float SMALLEST_DISTANCE = 0.00001f;
constexpr float LIGHT_STEP = 0.03f;
constexpr int DARKEN_ALPHA = 4;
constexpr int RESTORE_ALPHA = 6;
constexpr int OPAQUE = 255;

}  // namespace

int Key(float value) {
    return static_cast<int>(value);
}

float HealthPercent(float chealth, float healthStat) {
    // healthStat must not be zero. 30 of 120 gives 25.
    return chealth / healthStat * 100.0f;
}

bool CompareHealth(HPEquation equation, float percent, float threshold) {
    switch (equation) {
        case HPEquation::Greater: return percent > threshold;
        case HPEquation::Equal: return percent == threshold;
        case HPEquation::Smaller: return percent < threshold;
    }
    return false;
}

float HitDamage(float totalDamage, int damageCount) {
    return totalDamage / static_cast<float>(damageCount);
}

float FlightSeconds(float distance, float speed) {
    return distance / speed;
}

Vec3 DirectionTo(const Vec3& from, const Vec3& to) {
    const Vec3 offset = to - from;
    const float length = glm::length(offset);
    return length > SMALLEST_DISTANCE ? offset / length : Vec3(0);
}

Vec3 AttackDestination(const Vec3& attacker, const Vec3& target, const Vec3& targetForward, float attackDistance,
                       bool sameSideBerserk) {
    if (sameSideBerserk) {
        // With the target at x 5, the attacker at x 2 and a distance of 1.5, the stop is at x 3.5.
        // Equal x picks the negative side.
        const Vec3 side = attacker.x > target.x ? Vec3(1, 0, 0) : Vec3(-1, 0, 0);
        return target + side * attackDistance;
    }
    // The facing is brought to unit length first, so its own length doesn't change the distance; a
    // zero facing gives the target's own position.
    return target + DirectionTo(Vec3(0), targetForward) * attackDistance;
}

std::uint8_t ColorByte(float channel) {
    // Under the default rounding mode 0.5 becomes 127.5 and then 128, the even neighbour.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

LightStep DarkenStep(LightStep step) {
    // The cap keeps alpha within the byte that SkillLightEffect stores it in: 253 becomes 255, not
    // 257.
    return {step.intensity - LIGHT_STEP, std::min(step.alpha + DARKEN_ALPHA, OPAQUE)};
}

LightStep RestoreStep(LightStep step) {
    return {step.intensity + LIGHT_STEP, std::max(step.alpha - RESTORE_ALPHA, 0)};
}

}  // namespace vx::SkillFormulas
