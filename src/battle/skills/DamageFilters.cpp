/*
 * Answers, from the damage record alone and with no state kept, whether that record counts for a
 * condition; NewSkillDataSO finds a filter by its id.
 */
#include "battle/skills/DamageFilters.h"

#include "battle/creature/BaseAffection.h"
#include "battle/creature/MonsterController.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AllDamagePassiveSO);
VX_REGISTER(CritDamagePassiveSO);
VX_REGISTER(EffectiveDamagePassiveSO);
VX_REGISTER(FaintedDamagePassiveSO);
VX_REGISTER(NonEffectiveDamagePassiveSO);
VX_REGISTER(StatusDamagePassiveSO);

bool AllDamagePassiveSO::IsDamageQualify(const IDamageSource* /*source*/) {
    // Accepts even a null record, unlike the others.
    return true;
}

bool CritDamagePassiveSO::IsDamageQualify(const IDamageSource* source) {
    return source && source->IsCrit();
}

bool EffectiveDamagePassiveSO::IsDamageQualify(const IDamageSource* source) {
    return source && source->IsEffective();
}

bool FaintedDamagePassiveSO::IsDamageQualify(const IDamageSource* source) {
    return source && source->IsFainted();
}

bool NonEffectiveDamagePassiveSO::IsDamageQualify(const IDamageSource* source) {
    // Null is refused first, so a missing record passes neither this filter nor the effective one.
    return source && !source->IsEffective();
}

bool StatusDamagePassiveSO::IsDamageQualify(const IDamageSource* source) {
    // The cast of a null pointer gives null, so no separate check is needed.
    return dynamic_cast<const StatusAffection*>(source) != nullptr;
}

}  // namespace vx
