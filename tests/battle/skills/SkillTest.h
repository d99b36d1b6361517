#pragma once

#include "battle/BattleTest.h"
#include "core/data/SkillVariable.h"

namespace vx {

class NewSkillDataSO;
class UserMonsterPassiveSkillDataRuntime;

/// A battle with the game's skill database, and creatures that stand on their fields.
class SkillTest : public BattleTest {
protected:
    // Ids of the game's database that the tests build on.
    static constexpr int ALWAYS = 0, HP_SMALLER = 2, GET_DAMAGE = 9, GET_X_DAMAGE = 10;
    static constexpr int APPLY_STATUS = 0, EXCHANGE = 1, EXCHANGE_STATUS = 2, HEALTH_TO_X = 3, HEALTH_TO_OWN = 4,
                         REDUCE_HEALTH = 5, REMOVE_STATUS = 6, FREE_SKILL_2 = 8;
    static constexpr int SELF = 0, FOES = 1, SIDE = 2, ALLY = 3, ALLIES_FOE = 4, STRUCK = 5, STRIKER = 6;
    static constexpr int ATTACK_UP = 1, HEALTH_UP = 2, DODGE_CHANCE = 14, STUN = 9, SHIELD = 10, TAUNT = 11,
                         BERSERK = 12, GO_FIRST = 15, GO_LAST = 16, DISARM = 17, BLIGHT = 18, PINNED = 19;
    static constexpr int ALL_ATTACKS = 0;
    static constexpr int HARE = 2, PANDA = 10, AXOLOTL = 16;

    SkillTest();

    static NewSkillDataSO& Skills();
    /// A fighter already on the field.
    MonsterController& Standing(int species, bool isOpponent = false, int level = 0);
    /// Gives the creature a passive of the game's condition and function with these parameters.
    static void GivePassive(MonsterController& monster, int conditionID, SkillVariable condition, int functionID,
                            SkillVariable function);
    /// Binds the creature's passive and asks it in one phase.
    static void AskPassive(MonsterController& monster, bool isPreAction);
    /// Runs the status ticks of one moment to their end.
    void Tick(MonsterController& monster, bool isPreAction, int time);
    static SkillVariable Ints(std::vector<int> ints, std::vector<float> floats = {});
    /// An attack of `source` on `target`, in both their records.
    static std::shared_ptr<AttackAffection> Hit(MonsterController& source, MonsterController& target, float damage = 5,
                                                bool isCrit = false);
};

}  // namespace vx
