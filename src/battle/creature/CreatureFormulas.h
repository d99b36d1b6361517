#pragma once

#include <string>

/// The arithmetic of a battle creature. Everything is single precision and in the order written, and whole numbers
/// are rounded half to even, so that every machine computes the same fight.
namespace vx::CreatureFormulas {

/// 1.004 at level 0, rising by 0.004 a level to 1.196 at level 48, and back to 1 at level 49, every 50 levels.
float LevelFactor(int level);
/// A creature's attack: its level factor times the table attack, over 5.5, times its random factor, floored.
float LoadAttack(float xRandDamage, int level, float tableAttack);
/// A skill's damage: the attack without the random factor, times the skill's power in percent, rounded. A power
/// below 0 means no skill is in use, and leaves the base as it is.
float SkillAttack(int level, float tableAttack, float powerPercent);
/// Twice the damage when critical, times the type factor, rounded.
float CalculateDamage(float damage, float couterValue, bool isCrit);
/// What is left after a hit, never below 0, to one decimal place.
float HealthAfterHit(float health, float atk);
/// The amount that a stat change of `value` percent adds to a stat.
float StatAmount(float stat, float value);
/// The draws in a bag that holds one success, for a chance in percent.
int BagSize(float rate);
/// The health text: whole numbers, then millions and billions.
std::string FormatHealthStat(int health);

}  // namespace vx::CreatureFormulas
