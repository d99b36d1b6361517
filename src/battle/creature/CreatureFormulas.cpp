#include "battle/creature/CreatureFormulas.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"

namespace vx::CreatureFormulas {
namespace {

constexpr float LEVEL_STEP = 0.004f;
constexpr float LEVEL_CYCLE = 50;
constexpr float ATTACK_DIVISOR = 5.5f;
constexpr float CRITICAL_FACTOR = 2;
constexpr float BILLION = 1e9f;
constexpr int MILLION = 1'000'000;

/// The default rounding mode is to nearest, ties to even.
float Round(float value) {
    return std::nearbyint(value);
}

}  // namespace

float LevelFactor(int level) {
    const auto shown = static_cast<float>(level + 1);
    const float cycle = shown - std::floor(shown / LEVEL_CYCLE) * LEVEL_CYCLE;
    return cycle * LEVEL_STEP + 1;
}

float LoadAttack(float xRandDamage, int level, float tableAttack) {
    // The factor times the table attack, then the division, then the random factor: products that should be whole
    // land a hair to one side or the other, and the floor keeps which, so the order is part of the rule.
    const float base = LevelFactor(level) * tableAttack / ATTACK_DIVISOR;
    return std::floor(base * xRandDamage);
}

float SkillAttack(int level, float tableAttack, float powerPercent) {
    const float base = std::floor(LevelFactor(level) * tableAttack / ATTACK_DIVISOR);
    if (powerPercent < 0) return base;
    return Round(base * powerPercent / 100);
}

float CalculateDamage(float damage, float couterValue, bool isCrit) {
    const float doubled = (isCrit ? CRITICAL_FACTOR : 1) * damage;
    return Round(doubled * couterValue);
}

float HealthAfterHit(float health, float atk) {
    const double left = std::max(static_cast<double>(health) - atk, 0.0);
    return static_cast<float>(std::nearbyint(left * 10) / 10);
}

float StatAmount(float stat, float value) {
    return Round(stat * value / 100);
}

int BagSize(float rate) {
    return static_cast<int>(100 / rate);
}

std::string FormatHealthStat(int health) {
    const auto asFloat = static_cast<float>(health);
    if (asFloat >= BILLION) return ToText(static_cast<std::int64_t>(Round(asFloat / BILLION))) + "B";
    if (health < MILLION) return ToText(health);
    return ToText(static_cast<std::int64_t>(Round(asFloat / MILLION))) + "M";
}

}  // namespace vx::CreatureFormulas
