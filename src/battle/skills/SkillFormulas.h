#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// The arithmetic of skills, apart from any scene. Everything is in single precision, in the order written.
namespace vx::SkillFormulas {

enum class HPEquation { Greater, Equal, Smaller };

/// A float parameter that names a table entry: truncated toward zero, so 2.9 is entry 2.
int Key(float value);

/// Current health in percent of the most, as the health condition compares it.
float HealthPercent(float chealth, float healthStat);
/// Whether `percent` stands in that relation to `threshold`.
bool CompareHealth(HPEquation equation, float percent, float threshold);

/// Each hit's share of a multi-hit skill's damage.
float HitDamage(float totalDamage, int damageCount);
/// The seconds that a missile takes over `distance` at `speed` units a second.
float FlightSeconds(float distance, float speed);

/// The unit vector from `from` to `to`, or zero when they are at most 0.00001 apart.
Vec3 DirectionTo(const Vec3& from, const Vec3& to);
/// Where a normal attack stops. An attacker that strikes its own side stands beside its target, on the side it came
/// from; any other stands `attackDistance` ahead of the target along the target's facing.
Vec3 AttackDestination(const Vec3& attacker, const Vec3& target, const Vec3& targetForward, float attackDistance,
                       bool sameSideBerserk);

/// A colour channel as a byte: clamped to 0..1, times 255, rounded half to even.
std::uint8_t ColorByte(float channel);

/// One step of the darkening sky: the light dims by 0.03 and the sky's alpha rises by 4, up to 255.
struct LightStep {
    float intensity = 1;
    int alpha = 0;
};
LightStep DarkenStep(LightStep step);
/// The opposite: the light brightens by 0.03 and the alpha falls by 6, down to 0.
LightStep RestoreStep(LightStep step);

}  // namespace vx::SkillFormulas
