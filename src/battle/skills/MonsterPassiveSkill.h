#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/creature/BaseMonsterAction.h"
#include "battle/skills/BaseSkillTargetSO.h"
#include "core/data/SkillVariable.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"

namespace vx {

class BasePassiveConditionSO;
class BasePassiveSkillFunctionSO;
class MonsterController;
using MonsterList = std::vector<Ref<MonsterController>>;

/// The living view of a side's field list, as the array that selectors take.
MonsterArray ToMonsterArray(const MonsterList* side);

/// The half of a skill that decides whether it fires: its condition, bound to its owner's two sides, and the
/// creatures that the condition looks at. Shared by passive and active skills.
class SkillCondition {
public:
    SkillVariable skillVariable;
    /// None when the selector found none: then the condition is not asked.
    std::optional<std::vector<Ref<MonsterController>>> targets;

    /// The owner's own side, as last bound.
    const MonsterList* ListUserMonster() const { return _listUserMonster; }

protected:
    void Bind(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide);
    /// Asks the condition once for each living target, each time over all of them, and calls `fire` at each yes.
    void Evaluate(BasePassiveConditionSO& condition, const MonsterPassiveAction& action,
                  const std::function<void()>& fire) const;

private:
    const MonsterList* _listUserMonster = nullptr;
    const MonsterList* _listOpponentMonster = nullptr;
};

/// The half of a skill that acts: its function, bound to its owner's sides, and the action of its last firing.
class SkillFunction {
public:
    SkillVariable skillVariable;
    std::optional<std::vector<Ref<MonsterController>>> targets;
    /// The action of its last firing; before the first, an empty one of a passive skill.
    std::shared_ptr<MonsterPassiveAction> passiveAction = std::make_shared<MonsterActivePassiveAction>();

    void Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide);

protected:
    /// Picks the function's targets and makes the action of this firing; null when the selector found none.
    std::shared_ptr<MonsterActivePassiveAction> MakeAction(const Asset<BasePassiveSkillFunctionSO>& function);

private:
    Ref<MonsterController> _owner;
    const MonsterList* _listUserMonster = nullptr;
    const MonsterList* _listOpponentMonster = nullptr;
};

/// When a creature's passive skill acts.
class PassiveSkillCondition : public SkillCondition {
public:
    Asset<BasePassiveConditionSO> basePassiveCondition;

    /// Binds the sides and the firing, and picks the condition's targets.
    void Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide,
              std::function<void(bool)> onListenerAffection);
    /// Asks the condition in one phase, unless `action` is not that of a passive skill.
    void OnPassiveConditionAfftectionListener(const MonsterPassiveAction& action, bool isActiveInPreAction);
    void OnPassiveConditionAffectionListender(const MonsterActiveAction& /*action*/) {}

private:
    std::function<void(bool)> _onListenerAffection;
};

/// What a creature's passive skill does.
class PassiveSkillFunction : public SkillFunction {
public:
    Asset<BasePassiveSkillFunctionSO> basePassiveSkillFunction;

    /// Fires: the action runs now when its phase is the one asked, and is only kept otherwise.
    void QueuePassiveSkillAction(bool isActiveInPreAction);
};

/// A creature's passive skill, bound to its two sides before each evaluation.
class MonsterPassiveSkill {
public:
    PassiveSkillCondition passiveSkillCondition;
    PassiveSkillFunction passiveSkillFunction;

    /// Takes the owner's current passive definition, which a function may have replaced.
    void Init(MonsterController& owner, const MonsterList& ownSide, const MonsterList& otherSide);
};

}  // namespace vx
