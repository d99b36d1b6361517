/*
 * Splits a passive skill into two abstract assets: a condition that judges the targets and
 * variables, and a function that builds the skill's records and acts on them in batches.
 */
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/data/SkillVariable.h"
#include "engine/assets/DataAsset.h"

namespace vx {

// Forward declarations are enough, since these types appear only behind references and pointers.
class MonsterController;
class SkillAffection;

/// What a skill does once its condition holds.
class BasePassiveSkillFunctionSO : public DataAsset {
public:
    // The span only views the caller's records; an implementation that needs them later must copy
    // the shared pointers.
    virtual void ActivePassiveSkillFunction(std::span<const std::shared_ptr<SkillAffection>> affections) = 0;
    virtual std::vector<std::shared_ptr<SkillAffection>> GetSkillAffections(MonsterController& source,
                                                                            std::span<MonsterController* const> targets,
                                                                            const SkillVariable& variables) = 0;
    virtual int GetTurnActiveLeft(const SkillVariable& variables) = 0;
    virtual bool IsActiveInPreActionPhase(const SkillVariable& variables) = 0;
};

/// When a skill acts.
class BasePassiveConditionSO : public DataAsset {
public:
    virtual bool IsQualifyCondition(std::span<MonsterController* const> targets, const SkillVariable& variables) = 0;
};

}  // namespace vx
