/*
 * Defines the records of a fight and the interfaces through which they are read. A record holds
 * references to its source and target plus a type tag, and each derived class implements the
 * interfaces for the effects it can stand for. Code that applies damage or a heal can therefore
 * take the interface without knowing whether an attack, a skill or a status caused it. The
 * accessors of the different interfaces lead back to the same two references and the same stored
 * amount.
 */
#pragma once

#include "engine/scene/Ref.h"

/// What one creature did to another in a battle. Each record is kept by both, so that passive conditions can look
/// back at the fight; the source interfaces are how damage, heals and health changes reach a creature.
namespace vx {

class MonsterController;

// Says which effect a record stands for. The class alone does not tell, because a skill's record
// implements the damage, heal, health and status interfaces at once.
enum class AffectionSourceType { Damage, Heal, ModifyHealth, ModifyStatus };
enum class DamageSourceType { Attack, Status, Skill };
enum class HealSourceType { Status, Skill };
enum class ModifyHealthSourceType { Status, Skill };

class IDamageSource {
public:
    virtual MonsterController* GetSourceDamage() const = 0;
    virtual MonsterController* GetTargetDamage() const = 0;
    /// Whether the hit takes at least the target's health.
    virtual bool IsFainted() const = 0;
    virtual bool IsCrit() const = 0;
    virtual bool IsEffective() const = 0;
    virtual DamageSourceType GetDamageSourceType() const = 0;
    /// The damage before the critical and type factors.
    virtual float GetDamageAmount() const = 0;
    /// The target dodged it.
    virtual void SetDodged() = 0;

protected:
    // Protected and not virtual, so a record cannot be deleted through this interface; its
    // lifetime is managed through the record classes. The other interfaces do the same.
    ~IDamageSource() = default;
};

class IHealSource {
public:
    virtual MonsterController* GetSourceHeal() const = 0;
    virtual MonsterController* GetTargetHeal() const = 0;
    virtual HealSourceType GetHealSourceType() const = 0;

protected:
    ~IHealSource() = default;
};

class IModifyHealthSource {
public:
    virtual MonsterController* GetSourceHealth() const = 0;
    virtual MonsterController* GetTargetHealth() const = 0;
    virtual ModifyHealthSourceType GetModifyHealthSourceType() const = 0;
    /// The health that it sets.
    virtual float GetHealthValue() const = 0;

protected:
    ~IModifyHealthSource() = default;
};

// Names only the two creatures; the status itself, its timing and its turns are read from the
// record.
class IModifyStatusSource {
public:
    virtual MonsterController* GetStatusSource() const = 0;
    virtual MonsterController* GetStatusTarget() const = 0;

protected:
    ~IModifyStatusSource() = default;
};

class BaseAffection {
public:
    BaseAffection(MonsterController* source, MonsterController* target, AffectionSourceType type, int turn);
    // Virtual, so that a record may be destroyed through a pointer to the base.
    virtual ~BaseAffection() = default;

    // References rather than plain pointers, because a record can outlast the creatures it names;
    // Takes relies on a target that has left reading as null.
    Ref<MonsterController> sourceAffection;
    Ref<MonsterController> targetAffection;
    AffectionSourceType affectionSourceType;
    /// The turns that an applied status lasts; 0 in every other record.
    int turn;

    MonsterController* Source() const;
    MonsterController* Target() const;

protected:
    /// Whether `amount` takes at least the target's current health.
    bool Takes(float amount) const;
};

/// A normal or special attack, or a skill's hit.
class AttackAffection : public BaseAffection, public IDamageSource {
public:
    AttackAffection(MonsterController* source, MonsterController* target, AffectionSourceType type, int turn,
                    float damage, bool isCrit, bool isDodge);

    float damage;
    bool isCrit;
    bool isDodge;

    MonsterController* GetSourceDamage() const override { return Source(); }
    MonsterController* GetTargetDamage() const override { return Target(); }
    // Compares with the health at the moment of the call, so the order matters. A hit of 30 on 50
    // health answers false before it is applied; once 20 health is left, the same record answers
    // true.
    bool IsFainted() const override { return Takes(damage); }
    bool IsCrit() const override { return isCrit; }
    bool IsEffective() const override { return true; }
    DamageSourceType GetDamageSourceType() const override { return DamageSourceType::Attack; }
    float GetDamageAmount() const override { return damage; }
    // Sets the flag alone. The damage stays as it was, and IsFainted goes on using it, so a reader
    // that cares about dodging has to look at isDodge too.
    void SetDodged() override { isDodge = true; }
};

/// What a passive function does to a creature: damage, a heal, a health change or a status.
class SkillAffection : public BaseAffection,
                       public IDamageSource,
                       public IHealSource,
                       public IModifyHealthSource,
                       public IModifyStatusSource {
public:
    // The two constructors are told apart by argument count: five to seven arguments reach this
    // one, eight reach the status one below.
    SkillAffection(MonsterController* source, MonsterController* target, AffectionSourceType type, int turn,
                   float value, bool isCrit = false, bool isDodge = false);
    SkillAffection(MonsterController* source, MonsterController* target, AffectionSourceType type, int turn,
                   float value, int status, bool isActiveInPre, int activeTime);

    // One number with several meanings: GetDamageAmount and GetHealthValue both return it, as
    // points to take in the first case and as the health to set in the second. The type tag says
    // which reading applies.
    float value;
    bool isCrit = false;
    bool isDodge = false;
    int status = 0;
    bool isActiveInPre = false;
    int activeTime = 0;

    MonsterController* GetSourceDamage() const override { return Source(); }
    MonsterController* GetTargetDamage() const override { return Target(); }
    bool IsFainted() const override { return Takes(value); }
    bool IsCrit() const override { return isCrit; }
    bool IsEffective() const override { return true; }
    DamageSourceType GetDamageSourceType() const override { return DamageSourceType::Skill; }
    float GetDamageAmount() const override { return value; }
    void SetDodged() override { isDodge = true; }

    MonsterController* GetSourceHeal() const override { return Source(); }
    MonsterController* GetTargetHeal() const override { return Target(); }
    HealSourceType GetHealSourceType() const override { return HealSourceType::Skill; }

    MonsterController* GetSourceHealth() const override { return Source(); }
    MonsterController* GetTargetHealth() const override { return Target(); }
    ModifyHealthSourceType GetModifyHealthSourceType() const override { return ModifyHealthSourceType::Skill; }
    // The resulting health, not a change to it: a value of 40 means the target ends at 40,
    // whatever it had before.
    float GetHealthValue() const override { return value; }

    MonsterController* GetStatusSource() const override { return Source(); }
    MonsterController* GetStatusTarget() const override { return Target(); }
};

/// What a status does to its holder.
class StatusAffection : public BaseAffection, public IDamageSource, public IHealSource, public IModifyHealthSource {
public:
    StatusAffection(MonsterController* source, MonsterController* target, AffectionSourceType type, int turn,
                    float value, bool isCrit = false);

    float value;
    bool isCrit;

    MonsterController* GetSourceDamage() const override { return Source(); }
    MonsterController* GetTargetDamage() const override { return Target(); }
    bool IsFainted() const override { return Takes(value); }
    bool IsCrit() const override { return isCrit; }
    bool IsEffective() const override { return true; }
    DamageSourceType GetDamageSourceType() const override { return DamageSourceType::Status; }
    float GetDamageAmount() const override { return value; }
    // A status has no dodge flag, so the call is accepted, as the interface demands, and changes
    // nothing.
    void SetDodged() override {}

    MonsterController* GetSourceHeal() const override { return Source(); }
    MonsterController* GetTargetHeal() const override { return Target(); }
    HealSourceType GetHealSourceType() const override { return HealSourceType::Status; }

    MonsterController* GetSourceHealth() const override { return Source(); }
    MonsterController* GetTargetHealth() const override { return Target(); }
    ModifyHealthSourceType GetModifyHealthSourceType() const override { return ModifyHealthSourceType::Status; }
    float GetHealthValue() const override { return value; }
};

}  // namespace vx
