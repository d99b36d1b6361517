/*
 * Tests a creature's element against the other creatures of its field, its newest battle record or
 * a configured list, reading the creature's state at the moment of asking.
 */
#include "battle/skills/MonsterTypeFilters.h"

#include <algorithm>

#include "battle/creature/MonsterController.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AllyMonsterTypeSO);
VX_REGISTER(AttackedOpponentMonsterTypeSO);
VX_REGISTER(ElementalMonsterTypeSO);

bool AllyMonsterTypeSO::IsMonsterTypeQualify(const MonsterController& monster) {
    return std::ranges::any_of(monster.OwnSide(), [&](const Ref<MonsterController>& each) {
        // The creature itself is left out, or it would match its own type and the answer would be
        // yes whenever it stands in the list.
        return each && each.Get() != &monster && each->type == monster.type;
    });
}

bool AttackedOpponentMonsterTypeSO::IsMonsterTypeQualify(const MonsterController& monster) {
    const auto& records = monster.ListAffection();
    // There is no newest record to take from an empty list, so the answer is no.
    if (records.empty()) return false;
    const BaseAffection& newest = *records.back();
    const MonsterController* target = newest.targetAffection.Get();
    return newest.sourceAffection.Get() == &monster && target && target->type == monster.type;
}

void ElementalMonsterTypeSO::Describe(Fields& f) {
    f.Add("types", types);
}

bool ElementalMonsterTypeSO::IsMonsterTypeQualify(const MonsterController& monster) {
    return std::ranges::find(types, monster.type) != types.end();
}

}  // namespace vx
