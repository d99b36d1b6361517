#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class UserMonsterPassiveSkillDataRuntime;

/// Every skill and skill part, by id.
class NewSkillDataSO : public DataAsset {
public:
    // TODO(battle): the parts and the active skills.
    std::map<int, Asset<UserMonsterPassiveSkillDataRuntime>> dictionaryPassiveSkill;

    void Describe(Fields& f) override;
};

}  // namespace vx
