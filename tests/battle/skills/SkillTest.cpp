/*
 * Sets up battles for the skill tests and offers shortcuts to the parts they drive. A test usually
 * places creatures with Standing, gives one a passive with GivePassive and then calls AskPassive,
 * which binds the passive before it evaluates it.
 */
#include "battle/skills/SkillTest.h"

#include "battle/skills/NewSkillDataSO.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"

namespace vx {

SkillTest::SkillTest() {
    Spawn(R"({"name": "Turns", "TurnBasedManager": {}})");
}

// Returns the shared database itself, so a test that changes entries has to work on a copy.
NewSkillDataSO& SkillTest::Skills() {
    return NewSkillDataSO::Get();
}

MonsterController& SkillTest::Standing(int species, bool isOpponent, int level) {
    MonsterController& monster = Fighter(species, level, isOpponent);
    // Creatures of one side start on the same spot. A test that depends on distances between them
    // sets the positions itself.
    monster.StartBattle(isOpponent ? Vec3(0, 0, 1) : Vec3(0, 0, 3), NO_ROTATION);
    return monster;
}

void SkillTest::GivePassive(MonsterController& monster, int conditionID, SkillVariable condition, int functionID,
                            SkillVariable function) {
    auto passive = std::make_shared<UserMonsterPassiveSkillDataRuntime>();
    passive->conditionID = conditionID;
    passive->conditionSkillVariable = std::move(condition);
    passive->functionID = functionID;
    passive->functionSkillVariable = std::move(function);
    // Replaces the record only. The creature goes on with what it had bound until InitPassiveSkill
    // runs.
    monster.userMonsterPassiveSkill = Asset<UserMonsterPassiveSkillDataRuntime>(passive);
}

void SkillTest::AskPassive(MonsterController& monster, bool isPreAction) {
    monster.InitPassiveSkill();
    monster.monsterPassiveSkill.passiveSkillCondition.OnPassiveConditionAfftectionListener(
        *monster.monsterPassiveSkill.passiveSkillFunction.passiveAction, isPreAction);
}

void SkillTest::Tick(MonsterController& monster, bool isPreAction, int time) {
    monster.StartRoutine(monster.CheckStatusOnTurn(isPreAction, time));
    Step(2);
}

SkillVariable SkillTest::Ints(std::vector<int> ints, std::vector<float> floats) {
    // Designated initialisers must follow the order of the members, so the floats come first here
    // though they are the second parameter.
    return {.floatVariables = std::move(floats), .intVariables = std::move(ints)};
}

std::shared_ptr<AttackAffection> SkillTest::Hit(MonsterController& source, MonsterController& target, float damage,
                                                bool isCrit) {
    // Both creatures share one record, so a mark set through one is seen through the other.
    auto hit =
        std::make_shared<AttackAffection>(&source, &target, AffectionSourceType::Damage, 0, damage, isCrit, false);
    source.AddAffection(hit);
    target.AddAffection(hit);
    return hit;
}

}  // namespace vx
