/*
 * Chooses the creatures that a skill looks at and those that it acts on, given the owner and the
 * two sides. Some selectors copy a side in field order; the others search the attack records that
 * creatures keep, and their backward walks take the last entry as the newest. An empty array means
 * that the side has nobody to offer, while nullopt means that no record fitted.
 */
#include "battle/skills/SkillTargets.h"

#include <algorithm>
#include <ranges>

#include "battle/creature/BaseAffection.h"
#include "battle/creature/MonsterController.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(AllySkillTargetSO);
VX_REGISTER(OpponentAttackAllySkillTargetSO);
VX_REGISTER(OpponentAttackedBySelfTargetSO);
VX_REGISTER(OpponentAttackOwnerSkillTargetSO);
VX_REGISTER(OpponentMonstersSkillTargetSO);
VX_REGISTER(SelfSkillTargetSO);
VX_REGISTER(UserMonstersSkillTargetSO);

namespace {

// The source type is tested first, and the cast then gives null for a record of another class, so
// callers need a single null check.
const AttackAffection* AsAttack(const BaseAffection& record) {
    if (record.affectionSourceType != AffectionSourceType::Damage) return nullptr;
    return dynamic_cast<const AttackAffection*>(&record);
}

/// The side test: the creature that a selector would return must not stand on the owner's own side, and must still
/// stand on the other one. A creature recalled since keeps its body only until the pool hands it out again.
bool IsOtherSide(const MonsterController* monster, MonsterSpan ownSide, MonsterSpan otherSide) {
    // A null monster fails, so callers can pass a record's source or target as it is. With A and B
    // on the own side and C on the other, only C passes; a creature on neither field fails.
    return monster && std::ranges::find(ownSide, monster) == ownSide.end() &&
           std::ranges::find(otherSide, monster) != otherSide.end();
}

MonsterArray Without(MonsterSpan side, const MonsterController& owner) {
    MonsterArray others;
    for (MonsterController* each : side) {
        // Compares addresses, so if the owner isn't on the side the copy is complete.
        if (each != &owner) others.push_back(each);
    }
    return others;
}

std::optional<MonsterArray> LastStruckBy(MonsterController& owner) {
    // Walks backwards so that the record appended last is met first.
    for (const std::shared_ptr<BaseAffection>& record : std::views::reverse(owner.ListAffection())) {
        const AttackAffection* attack = AsAttack(*record);
        // The source has to be checked because the list also holds other records, such as hits
        // that the owner took.
        if (attack && attack->sourceAffection.Get() == &owner) {
            // A record whose target is null is passed over, and the search goes on to an older
            // one.
            if (MonsterController* target = attack->targetAffection.Get()) return MonsterArray{target};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<MonsterArray> AllySkillTargetSO::GetTargetsForCondition(MonsterController& owner, MonsterSpan ownSide,
                                                                      MonsterSpan /*otherSide*/) {
    // An owner alone on its field gets an empty array, not nullopt.
    return Without(ownSide, owner);
}

std::optional<MonsterArray> AllySkillTargetSO::GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                                     MonsterSpan otherSide) {
    return GetTargetsForCondition(owner, ownSide, otherSide);
}

std::optional<MonsterArray> OpponentAttackAllySkillTargetSO::GetTargetsForCondition(MonsterController& /*owner*/,
                                                                                    MonsterSpan ownSide,
                                                                                    MonsterSpan /*otherSide*/) {
    // The owner is included here, though the function below leaves its records out.
    return MonsterArray(ownSide.begin(), ownSide.end());
}

std::optional<MonsterArray> OpponentAttackAllySkillTargetSO::GetTargetsForFunction(MonsterController& owner,
                                                                                   MonsterSpan ownSide,
                                                                                   MonsterSpan otherSide) {
    // Points into a record held by an ally's list, so those lists must stay unchanged until the
    // target is read at the end.
    const AttackAffection* best = nullptr;
    // With equal turns and allies A and B in that order, the last fitting record of B is chosen;
    // A's is chosen only if B has none.
    for (const MonsterController* ally : Without(ownSide, owner)) {
        for (const std::shared_ptr<BaseAffection>& record : ally->ListAffection()) {
            const AttackAffection* attack = AsAttack(*record);
            // Also drops records in which the ally was the one hit, since the target then stands
            // on the own side.
            if (!attack || !IsOtherSide(attack->targetAffection.Get(), ownSide, otherSide)) continue;
            // A later candidate wins a tie, and every attack is recorded with turn 0.
            if (!best || attack->turn >= best->turn) best = attack;
        }
    }
    if (!best) return std::nullopt;
    return MonsterArray{best->targetAffection.Get()};
}

std::optional<MonsterArray> OpponentAttackedBySelfTargetSO::GetTargetsForCondition(MonsterController& owner,
                                                                                   MonsterSpan /*ownSide*/,
                                                                                   MonsterSpan /*otherSide*/) {
    // The condition and the function share one search, so with unchanged records both give the
    // same creature.
    return LastStruckBy(owner);
}

std::optional<MonsterArray> OpponentAttackedBySelfTargetSO::GetTargetsForFunction(MonsterController& owner,
                                                                                  MonsterSpan /*ownSide*/,
                                                                                  MonsterSpan /*otherSide*/) {
    return LastStruckBy(owner);
}

std::optional<MonsterArray> OpponentAttackOwnerSkillTargetSO::GetTargetsForCondition(MonsterController& owner,
                                                                                     MonsterSpan /*ownSide*/,
                                                                                     MonsterSpan /*otherSide*/) {
    // Only the owner is examined; the opponent is looked up when the skill acts.
    return MonsterArray{&owner};
}

std::optional<MonsterArray> OpponentAttackOwnerSkillTargetSO::GetTargetsForFunction(MonsterController& owner,
                                                                                    MonsterSpan ownSide,
                                                                                    MonsterSpan otherSide) {
    for (const std::shared_ptr<BaseAffection>& record : std::views::reverse(owner.ListAffection())) {
        const AttackAffection* attack = AsAttack(*record);
        // Attacks that the owner made fail here, because their source is on the own side. With a
        // hit from opponent C, then one from ally B, then an attack by the owner, the walk skips
        // the last two and returns C.
        if (attack && IsOtherSide(attack->sourceAffection.Get(), ownSide, otherSide)) {
            return MonsterArray{attack->sourceAffection.Get()};
        }
    }
    // No creature now on the other field has a hit on the owner on record, so there is no target.
    return std::nullopt;
}

std::optional<MonsterArray> OpponentMonstersSkillTargetSO::GetTargetsForCondition(MonsterController& /*owner*/,
                                                                                  MonsterSpan /*ownSide*/,
                                                                                  MonsterSpan otherSide) {
    // A copy of the field as it stands at the call, empty when the field is.
    return MonsterArray(otherSide.begin(), otherSide.end());
}

std::optional<MonsterArray> OpponentMonstersSkillTargetSO::GetTargetsForFunction(MonsterController& owner,
                                                                                 MonsterSpan ownSide,
                                                                                 MonsterSpan otherSide) {
    return GetTargetsForCondition(owner, ownSide, otherSide);
}

std::optional<MonsterArray> SelfSkillTargetSO::GetTargetsForCondition(MonsterController& owner, MonsterSpan /*ownSide*/,
                                                                      MonsterSpan /*otherSide*/) {
    return MonsterArray{&owner};
}

std::optional<MonsterArray> SelfSkillTargetSO::GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                                     MonsterSpan otherSide) {
    return GetTargetsForCondition(owner, ownSide, otherSide);
}

std::optional<MonsterArray> UserMonstersSkillTargetSO::GetTargetsForCondition(MonsterController& /*owner*/,
                                                                              MonsterSpan ownSide,
                                                                              MonsterSpan /*otherSide*/) {
    // Keeps the owner in, which is the difference from AllySkillTargetSO.
    return MonsterArray(ownSide.begin(), ownSide.end());
}

std::optional<MonsterArray> UserMonstersSkillTargetSO::GetTargetsForFunction(MonsterController& owner,
                                                                             MonsterSpan ownSide,
                                                                             MonsterSpan otherSide) {
    return GetTargetsForCondition(owner, ownSide, otherSide);
}

}  // namespace vx
