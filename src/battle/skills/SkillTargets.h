/*
 * Declares the selectors that a skill can use to pick creatures. Each has a pair of methods: one
 * gives the creatures that the skill's condition examines, the other those that the skill acts on.
 * For some selectors the two agree and for others they differ, so a caller must ask the one that
 * fits its step. A nullopt result, given by the searches through attack records, is not the same
 * as an empty array.
 */
#pragma once

#include "battle/skills/BaseSkillTargetSO.h"

/// The target selectors. The sides are the owner's field and the other field, in field order.
namespace vx {

/// Its own side without itself.
class AllySkillTargetSO : public BaseSkillTargetSO {
public:
    // Gives an empty array when the owner stands alone.
    std::optional<MonsterArray> GetTargetsForCondition(MonsterController& owner, MonsterSpan ownSide,
                                                       MonsterSpan otherSide) override;
    std::optional<MonsterArray> GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                      MonsterSpan otherSide) override;
};

/// Looks at its whole side, and acts on the opponent that its allies struck last.
class OpponentAttackAllySkillTargetSO : public BaseSkillTargetSO {
public:
    // Includes the owner; only the other method leaves it out.
    std::optional<MonsterArray> GetTargetsForCondition(MonsterController& owner, MonsterSpan ownSide,
                                                       MonsterSpan otherSide) override;
    // Compares the recorded turns across allies, and a tie goes to the later ally in field order.
    // Gives nullopt when no creature that they struck still stands on the other field.
    std::optional<MonsterArray> GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                      MonsterSpan otherSide) override;
};

/// The creature that it struck last.
class OpponentAttackedBySelfTargetSO : public BaseSkillTargetSO {
public:
    // Gives nullopt until the owner has a recorded attack with a target that isn't null.
    std::optional<MonsterArray> GetTargetsForCondition(MonsterController& owner, MonsterSpan ownSide,
                                                       MonsterSpan otherSide) override;
    std::optional<MonsterArray> GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                      MonsterSpan otherSide) override;
};

/// Looks at itself, and acts on the opponent that struck it last.
class OpponentAttackOwnerSkillTargetSO : public BaseSkillTargetSO {
public:
    std::optional<MonsterArray> GetTargetsForCondition(MonsterController& owner, MonsterSpan ownSide,
                                                       MonsterSpan otherSide) override;
    // Skips hits from its own side and from creatures no longer on the other field.
    std::optional<MonsterArray> GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                      MonsterSpan otherSide) override;
};

// The whole other field, for the condition and the action alike.
class OpponentMonstersSkillTargetSO : public BaseSkillTargetSO {
public:
    std::optional<MonsterArray> GetTargetsForCondition(MonsterController& owner, MonsterSpan ownSide,
                                                       MonsterSpan otherSide) override;
    std::optional<MonsterArray> GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                      MonsterSpan otherSide) override;
};

// The owner alone, for the condition and the action alike; the sides passed in have no effect on
// the result.
class SelfSkillTargetSO : public BaseSkillTargetSO {
public:
    std::optional<MonsterArray> GetTargetsForCondition(MonsterController& owner, MonsterSpan ownSide,
                                                       MonsterSpan otherSide) override;
    std::optional<MonsterArray> GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                      MonsterSpan otherSide) override;
};

/// Its whole side, itself included.
class UserMonstersSkillTargetSO : public BaseSkillTargetSO {
public:
    std::optional<MonsterArray> GetTargetsForCondition(MonsterController& owner, MonsterSpan ownSide,
                                                       MonsterSpan otherSide) override;
    std::optional<MonsterArray> GetTargetsForFunction(MonsterController& owner, MonsterSpan ownSide,
                                                      MonsterSpan otherSide) override;
};

}  // namespace vx
