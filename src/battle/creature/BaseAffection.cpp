/*
 * Builds the records of damage, heals, health changes and statuses, and answers whether an amount
 * would use up the target's health. The three derived kinds pass the two creatures, the type and
 * the turns to the base and keep their own numbers.
 */
#include "battle/creature/BaseAffection.h"

#include "battle/creature/MonsterController.h"

namespace vx {

BaseAffection::BaseAffection(MonsterController* source, MonsterController* target, AffectionSourceType type, int turn)
    : sourceAffection(source), targetAffection(target), affectionSourceType(type), turn(turn) {}

MonsterController* BaseAffection::Source() const {
    return sourceAffection.Get();
}

MonsterController* BaseAffection::Target() const {
    return targetAffection.Get();
}

bool BaseAffection::Takes(float amount) const {
    // A target that has left the battle has no health to take.
    const MonsterController* target = targetAffection.Get();
    // Equality counts: 30 against 30 health is enough, 29 is not.
    return target && amount >= target->chealth;
}

AttackAffection::AttackAffection(MonsterController* source, MonsterController* target, AffectionSourceType type,
                                 int turn, float damage, bool isCrit, bool isDodge)
    : BaseAffection(source, target, type, turn), damage(damage), isCrit(isCrit), isDodge(isDodge) {}

// For damage, heals and health changes: the status fields keep their defaults of 0 and false.
SkillAffection::SkillAffection(MonsterController* source, MonsterController* target, AffectionSourceType type, int turn,
                               float value, bool isCrit, bool isDodge)
    : BaseAffection(source, target, type, turn), value(value), isCrit(isCrit), isDodge(isDodge) {}

// For an applied status: the critical and dodge flags stay false, and `turn` carries how long it
// lasts.
SkillAffection::SkillAffection(MonsterController* source, MonsterController* target, AffectionSourceType type, int turn,
                               float value, int status, bool isActiveInPre, int activeTime)
    : BaseAffection(source, target, type, turn),
      value(value),
      status(status),
      isActiveInPre(isActiveInPre),
      activeTime(activeTime) {}

StatusAffection::StatusAffection(MonsterController* source, MonsterController* target, AffectionSourceType type,
                                 int turn, float value, bool isCrit)
    : BaseAffection(source, target, type, turn), value(value), isCrit(isCrit) {}

}  // namespace vx
