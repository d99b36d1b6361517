#pragma once

#include "battle/skills/BaseAttackPerformSO.h"

/// The two ways an attack is staged: the normal attack walks up to its target, the special attack raises the
/// attacker's own visual, which deals the damage.
namespace vx {

/// Follows the ally-taunt statuses of the record's target, by index, through each new target's list in turn, and
/// aims the record at the creature where the walk ends.
MonsterController* RedirectByTaunt(AttackAffection& record);

/// Whether both stand on the same field of the running battle.
bool OnSameField(const MonsterController& one, const MonsterController& other);

class NormalAttackPerformSO : public BaseAttackPerformSO {
public:
    static constexpr float APPROACH_SECONDS = 0.3f;

    /// Walks the attacker up to its target and starts the strike; the clip's events deal the hit and walk it back.
    void OnPerformAttack(MonsterController& attacker, AttackAffection& affection) override;
    void OnAfterAttack(MonsterController& /*attacker*/, AttackAffection& /*affection*/) override {}
};

class SpecialAttackPerformSO : public BaseAttackPerformSO {
public:
    /// Raises the attacker's visual at its fire point, aimed at the target.
    void OnPerformAttack(MonsterController& attacker, AttackAffection& affection) override;
    /// Fires the visual at the attack moment.
    void OnAfterAttack(MonsterController& attacker, AttackAffection& affection) override;
};

}  // namespace vx
