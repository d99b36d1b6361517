#pragma once

#include "engine/assets/DataAsset.h"

namespace vx {

class AttackAffection;
class MonsterController;

/// How an attack is staged: where the attacker goes and what it plays, before and after its hit.
class BaseAttackPerformSO : public DataAsset {
public:
    virtual void OnPerformAttack(MonsterController& attacker, AttackAffection& affection) = 0;
    virtual void OnAfterAttack(MonsterController& attacker, AttackAffection& affection) = 0;
};

}  // namespace vx
