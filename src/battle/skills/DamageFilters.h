#pragma once

#include "battle/skills/BaseDamageSO.h"

/// The damage filters. Each accepts a record by one of its answers.
namespace vx {

class AllDamagePassiveSO : public BaseDamageSO {
public:
    bool IsDamageQualify(const IDamageSource* source) override;
};

class CritDamagePassiveSO : public BaseDamageSO {
public:
    bool IsDamageQualify(const IDamageSource* source) override;
};

/// Every record answers that it is effective, so this accepts all.
class EffectiveDamagePassiveSO : public BaseDamageSO {
public:
    bool IsDamageQualify(const IDamageSource* source) override;
};

/// A record that takes at least its target's health.
class FaintedDamagePassiveSO : public BaseDamageSO {
public:
    bool IsDamageQualify(const IDamageSource* source) override;
};

/// Accepts no record, as every record is effective.
class NonEffectiveDamagePassiveSO : public BaseDamageSO {
public:
    bool IsDamageQualify(const IDamageSource* source) override;
};

/// A record of a status's damage. No status deals any, so this accepts nothing that the battle makes.
class StatusDamagePassiveSO : public BaseDamageSO {
public:
    bool IsDamageQualify(const IDamageSource* source) override;
};

}  // namespace vx
