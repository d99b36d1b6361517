#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace vx {

class MonsterController;
using MonsterArray = std::vector<MonsterController*>;
using MonsterSpan = std::span<MonsterController* const>;

/// Picks the creatures that a skill's condition looks at, and those that its function acts on. None stops the skill.
class BaseSkillTargetSO : public DataAsset {
public:
    virtual std::optional<MonsterArray> GetTargetsForCondition(MonsterController& owner, MonsterSpan ownSide,
                                                               MonsterSpan otherSide) = 0;
    virtual std::optional<MonsterArray> GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                              MonsterSpan otherSide) = 0;
};

}  // namespace vx
