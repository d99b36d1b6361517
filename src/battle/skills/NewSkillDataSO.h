#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class BaseAttackPerformSO;
class BaseDamageSO;
class BaseMonsterTypeSO;
class BasePassiveConditionSO;
class BasePassiveSkillFunctionSO;
class BaseSkillTargetSO;
class BaseStatusSO;
struct SkillVariable;
class UserMonsterActiveSkillDataRuntime;
class UserMonsterPassiveSkillDataRuntime;

/// Every skill and skill part, by id. The parts are shared by all creatures and keep no battle state.
class NewSkillDataSO : public DataAsset {
public:
    /// The normal attack's perform, and the special attack's.
    enum AttackPerform { NORMAL_PERFORM, SPECIAL_PERFORM };

    /// The passive entries whose icon, effect or message the skill parts show by their own id.
    enum FixedPassive {
        ATTACK_DOWN = 0,
        MODIFY_HP = 1,
        FORBID_TURN = 2,
        ATTACK_UP = 3,
        HP_UP = 4,
        SPEED_UP = 5,
        HP_DOWN = 6,
        SPEED_DOWN = 7,
        EXCHANGE = 10,
        INVULNERABLE = 13,
        BERSERK = 32,
        MODIFY_HP_BY_X = 33,
        FREE_SKILL_1 = 34,
        FREE_SKILL_2 = 35,
    };

    std::map<int, Asset<BasePassiveConditionSO>> dictionaryConditionSO;
    std::map<int, Asset<BasePassiveSkillFunctionSO>> dictionaryFunctionSO;
    std::map<int, Asset<BaseStatusSO>> dictionaryEffectSO;
    std::map<int, Asset<BaseSkillTargetSO>> dictionaryTargetSO;
    std::map<int, Asset<BaseMonsterTypeSO>> dictionaryTypeValueSO;
    std::map<int, Asset<BaseDamageSO>> dictionaryDamageSO;
    std::map<int, Asset<BaseAttackPerformSO>> dictionaryAttackPerformSO;
    std::map<int, Asset<UserMonsterActiveSkillDataRuntime>> dictionaryActiveSkill;
    std::map<int, Asset<UserMonsterPassiveSkillDataRuntime>> dictionaryPassiveSkill;

    /// The game's database, from the registry of data assets.
    static NewSkillDataSO& Get();

    void Describe(Fields& f) override;
    void Validate() const override;

    // Each throws for an id that its table lacks: content that names one is broken.
    BasePassiveConditionSO& GetCondition(int id) const;
    BasePassiveSkillFunctionSO& GetFunction(int id) const;
    const Asset<BaseStatusSO>& GetStatus(int id) const;
    BaseSkillTargetSO& GetTarget(int id) const;
    BaseMonsterTypeSO& GetMonsterType(int id) const;
    BaseDamageSO& GetDamage(int id) const;
    const Asset<BaseAttackPerformSO>& GetAttackPerform(int id) const;
    const UserMonsterPassiveSkillDataRuntime& GetPassive(int id) const;

private:
    void CheckCondition(const BasePassiveConditionSO& condition, const SkillVariable& variables) const;
    void CheckFunction(const BasePassiveSkillFunctionSO& function, const SkillVariable& variables, bool isActive) const;
};

}  // namespace vx
