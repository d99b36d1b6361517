#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class BaseAttackPerformSO;
class BaseStatusSO;
class UserMonsterActiveSkillDataRuntime;
class UserMonsterPassiveSkillDataRuntime;

/// Every skill and skill part, by id.
class NewSkillDataSO : public DataAsset {
public:
    /// The normal attack's perform, and the special attack's.
    enum AttackPerform { NORMAL_PERFORM, SPECIAL_PERFORM };

    // TODO(skills): conditions, functions, targets, creature types and damage filters.
    std::map<int, Asset<BaseStatusSO>> dictionaryEffectSO;
    std::map<int, Asset<BaseAttackPerformSO>> dictionaryAttackPerformSO;
    std::map<int, Asset<UserMonsterActiveSkillDataRuntime>> dictionaryActiveSkill;
    std::map<int, Asset<UserMonsterPassiveSkillDataRuntime>> dictionaryPassiveSkill;

    void Describe(Fields& f) override;
};

}  // namespace vx
