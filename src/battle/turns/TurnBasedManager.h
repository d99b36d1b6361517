#pragma once

#include "core/template/Singleton.h"

namespace vx {

class MonsterController;

}  // namespace vx

namespace vx::BattleNS {

// TODO(turns): rounds, turns and the order of speed.
/// Runs the rounds of a battle.
class TurnBasedManager : public Singleton<TurnBasedManager> {
public:
    /// The creature whose turn it is, and the one it aims at.
    Ref<MonsterController> curMonster;
    Ref<MonsterController> targetMonter;
    /// The first and the last creature of the current round's order.
    Ref<MonsterController> firstMonsterAttack;
    Ref<MonsterController> lastMonsterAttack;
    /// The current creature's attack has come back to its place.
    bool isFinishAtk = false;
    int playerSwapRemain = 0;

    /// Takes a fainted creature off its field and out of the round, and counts it.
    void RemoveMonster(MonsterController& /*monster*/) {}
    /// Returns a fainted creature's body.
    void DestroyMonster(MonsterController& monster);
    void TryNextMonster() {}
    // TODO(battle): setting up the rounds, the choice of target and the markers.
    void SetUpData() {}
    /// The next enemy on the field becomes the target.
    void ChangeTarget() {}
    /// Puts the turn and target markers back.
    void ResetObj() {}
};

}  // namespace vx::BattleNS
