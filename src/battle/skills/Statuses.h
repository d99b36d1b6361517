#pragma once

#include "battle/skills/BaseStatusSO.h"
#include "engine/assets/Asset.h"

/// The kinds of status. Each keeps nothing of its own: what it changes lives on its holder, and the passive entry of
/// its skill id, or a fixed one, gives its icon, effect and message.
namespace vx {

class BaseDamageSO;
class IDamageSource;
class IHealSource;

/// A status that, while held, makes its holder refuse every further status.
class BlockingStatusSO : public BaseStatusSO {
public:
    /// The guard it adds: it refuses whatever status is asked.
    bool CheckApplyStatus(const BaseStatusSO& status) const;

protected:
    void Block(MonsterController& owner) const;
    void Unblock(MonsterController& owner) const;
};

/// Attacks aimed at its holder go to the holder's ally.
class AllyTauntStatusSO : public BlockingStatusSO {
public:
    bool IsAllyTaunt() const override { return true; }
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
};

/// Its holder strikes its own side, and uses no skill.
class BerserkStatusSO : public BlockingStatusSO {
public:
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
};

/// Changes a stat by `value` percent at every tick, and resets all stats when it ends. It blocks nothing.
class ChangeStatStatusSO : public BaseStatusSO {
public:
    enum class StatsType { All, HP, Crit, Attack, Speed, Reset };
    enum class ModifyStatsType { Up, Down };

    StatsType statsType = StatsType::All;
    ModifyStatsType modifyStatsType = ModifyStatsType::Up;

    void Describe(Fields& f) override;
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;

    /// The passive entry that stands for the change; -1 for a stat type that has none.
    int EntryId(int skillID) const;
};

/// Moves the holder's critical or dodge chance by `value` steps of the rate list, while held. It blocks nothing.
class ChangeStatValueByPercentageSO : public BaseStatusSO {
public:
    enum class Type { Crit, Dodge };

    Type statType = Type::Crit;

    void Describe(Fields& f) override;
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
};

/// Its holder opens each round.
class FirstStatusSO : public BlockingStatusSO {
public:
    TurnOrder::Mover TurnMover() const override { return TurnOrder::Mover::First; }
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
};

/// Its holder's attacks that the filter accepts deal nothing.
class ForbidAttackStatusSO : public BlockingStatusSO {
public:
    Asset<BaseDamageSO> baseDamageSO;

    void Describe(Fields& f) override;
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
    /// The guard on the holder's own attacks: true lets the attack through.
    bool CheckForbidAttack(const IDamageSource& source) const;
};

/// Its holder refuses every heal. It shows no icon.
class ForbidHealStatusSO : public BlockingStatusSO {
public:
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
    bool CheckForbidHeal(const IHealSource& source) const;
};

/// Its holder cannot be swapped out.
class ForbidSwitchInStatusSO : public BlockingStatusSO {
public:
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
};

/// Its holder loses its turns.
class ForbidTurnStatusSO : public BlockingStatusSO {
public:
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
};

/// Its holder refuses the damage that the filter accepts.
class InvulnerableStatusSO : public BlockingStatusSO {
public:
    Asset<BaseDamageSO> baseDamageSO;

    void Describe(Fields& f) override;
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
    /// The guard on the holder's incoming damage: true lets it through.
    bool CheckForbidDamage(const IDamageSource& source) const;
    /// The filter's name as the message shows it: "skills/damage/critical-hits" reads "critical hits".
    std::string FilterName() const;
};

/// Its holder closes each round.
class LastStatusSO : public BlockingStatusSO {
public:
    TurnOrder::Mover TurnMover() const override { return TurnOrder::Mover::Last; }
    void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) override;
    void ActiveStatus(MonsterController& owner, float value, int skillID) override;
    void OnRemoveStatus(MonsterController& owner, int skillID) override;
};

}  // namespace vx
