#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

/// What a creature does: an attack, or the effect of one of its skills.
namespace vx {

class AttackAffection;
class BaseAttackPerformSO;
class BasePassiveSkillFunctionSO;
class MonsterController;
class SkillAffection;

class BaseMonsterAction {
public:
    virtual ~BaseMonsterAction() = default;
    virtual void DoAction() = 0;
};

enum class ActiveActionType { Attack, UseActiveSkill, UseItem, None };

class MonsterActiveAction : public BaseMonsterAction {
public:
    ActiveActionType activeActionType = ActiveActionType::None;

    void DoAction() override {}
};

/// Stages an attack through its perform.
class MonsterAttackAction : public MonsterActiveAction {
public:
    MonsterAttackAction(MonsterController& attacker, std::shared_ptr<AttackAffection> affection,
                        Asset<BaseAttackPerformSO> perform);

    std::shared_ptr<AttackAffection> attackAffection;
    Asset<BaseAttackPerformSO> attackPerformSO;

    void DoAction() override;
    void DoAfterAction();

private:
    MonsterController* _attacker;
};

class MonsterUseSkillAction : public MonsterActiveAction {};
class MonsterUseItemAction : public MonsterActiveAction {};

enum class PassiveActionType { ActivePassiveSkill, None };

class MonsterPassiveAction : public BaseMonsterAction {
public:
    int turnLeftToActive = 0;
    PassiveActionType passiveActionType = PassiveActionType::ActivePassiveSkill;

    void DoAction() override {}
};

/// Runs a passive function on what it made of its targets.
class MonsterActivePassiveAction : public MonsterPassiveAction {
public:
    std::vector<std::shared_ptr<SkillAffection>> skillAffections;
    Asset<BasePassiveSkillFunctionSO> passiveSkillFunctionSO;

    void DoAction() override;
};

}  // namespace vx
