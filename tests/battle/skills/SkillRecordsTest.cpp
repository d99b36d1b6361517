/*
 * Follows a skill from its condition to the status that its function leaves on a creature. Most
 * tests here give a creature a made-up passive, ask it in one phase through AskPassive, and count
 * the entries in listMonsterStatus. Statuses stay in that list between questions, so later
 * expectations include the earlier ones. The last two tests use skills from the game's own data,
 * where the choice of target depends on who struck whom before.
 */
#include "battle/skills/MonsterActiveSkill.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/skills/SkillTest.h"
#include "battle/skills/UserMonsterActiveSkillDataRuntime.h"

namespace vx {
namespace {

class SkillRecordsTest : public SkillTest {
protected:
    /// Raises the creature's attack by 10% for a turn, whenever the condition holds.
    static SkillVariable RaiseAttack(int target, int phase) { return Ints({target, 1, phase, ATTACK_UP}, {10}); }
};

TEST_F(SkillRecordsTest, AConditionFiresItsFunctionOncePerLivingTarget) {
    MonsterController& hare = Standing(HARE);
    MonsterController& partner = Standing(AXOLOTL);
    Standing(PANDA, true);
    // SIDE makes both creatures targets of the condition while the function's own target stays the
    // hare. Two living targets thus put two statuses on the hare, one with the partner down adds a
    // third, and none adds nothing.
    GivePassive(hare, ALWAYS, Ints({SIDE}), APPLY_STATUS, RaiseAttack(SELF, 0));
    AskPassive(hare, true);
    EXPECT_EQ(hare.listMonsterStatus.size(), 2u);

    partner.stillAlive = false;
    AskPassive(hare, true);
    EXPECT_EQ(hare.listMonsterStatus.size(), 3u);

    hare.stillAlive = false;
    AskPassive(hare, true);
    EXPECT_EQ(hare.listMonsterStatus.size(), 3u);
}

TEST_F(SkillRecordsTest, APassiveActsOnlyInItsOwnPhase) {
    MonsterController& hare = Standing(HARE);
    Standing(PANDA, true);
    GivePassive(hare, ALWAYS, Ints({SELF}), APPLY_STATUS, RaiseAttack(SELF, 1));
    // Only the address is kept, to show that the evaluation replaced the action. The old object
    // isn't read again.
    const MonsterPassiveAction* before = hare.monsterPassiveSkill.passiveSkillFunction.passiveAction.get();
    // The first evaluation finds the empty action of a passive skill and goes ahead.
    AskPassive(hare, true);
    EXPECT_TRUE(hare.listMonsterStatus.empty());
    EXPECT_NE(hare.monsterPassiveSkill.passiveSkillFunction.passiveAction.get(), before);
    AskPassive(hare, false);
    EXPECT_EQ(hare.listMonsterStatus.size(), 1u);
}

TEST_F(SkillRecordsTest, AnActionOfAnotherKindStopsTheEvaluation) {
    MonsterController& hare = Standing(HARE);
    GivePassive(hare, ALWAYS, Ints({SELF}), APPLY_STATUS, RaiseAttack(SELF, 0));
    // Binds the passive and then calls the listener directly, because AskPassive would pass the
    // function's own action. The condition, the target and the phase would all let this passive
    // fire, so the foreign action type is what stops it.
    hare.InitPassiveSkill();
    MonsterPassiveAction other;
    other.passiveActionType = PassiveActionType::None;
    hare.monsterPassiveSkill.passiveSkillCondition.OnPassiveConditionAfftectionListener(other, true);
    EXPECT_TRUE(hare.listMonsterStatus.empty());
}

TEST_F(SkillRecordsTest, ASelectorThatFindsNoneStopsTheFiring) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    // It has struck no one yet, so the one it struck last is none.
    GivePassive(hare, ALWAYS, Ints({SELF}), APPLY_STATUS, RaiseAttack(STRUCK, 0));
    AskPassive(hare, true);
    EXPECT_TRUE(panda.listMonsterStatus.empty());
    Hit(hare, panda);
    AskPassive(hare, true);
    EXPECT_EQ(panda.listMonsterStatus.size(), 1u);
}

TEST_F(SkillRecordsTest, AnActiveSkillActsAtOnceWhateverItsPhase) {
    MonsterController& hare = Standing(HARE, false, 40);
    Standing(PANDA, true);
    // Phase 1 would make a passive wait until after the action. The active listener takes no phase
    // and applies the status at once, yet the status still keeps the 1 as its activeTime. An
    // active function has two more integers than a passive one, the last being the power.
    auto skill = std::make_shared<UserMonsterActiveSkillDataRuntime>();
    skill->conditionSO = Skills().dictionaryConditionSO.at(ALWAYS);
    skill->conditionSkillVariable = Ints({SELF});
    skill->functionSO = Skills().dictionaryFunctionSO.at(APPLY_STATUS);
    skill->functionSkillVariable = Ints({SELF, 1, 1, ATTACK_UP, 0, 150}, {10});
    // The slot has to be filled before InitActiveSkill, which binds what it finds there.
    hare.userMonsterActiveSkill[1] = Asset<UserMonsterActiveSkillDataRuntime>(skill);
    hare.InitActiveSkill();
    MonsterActiveSkill& active = hare.monsterActiveSkill[1];
    active.activeSkillCondition.OnActiveConditionAfftectionListener(*active.activeSkillFunction.passiveAction);
    ASSERT_EQ(hare.listMonsterStatus.size(), 1u);
    EXPECT_EQ(hare.listMonsterStatus[0]->turnLeft, 1);
    EXPECT_EQ(hare.listMonsterStatus[0]->activeTime, 1);
}

TEST_F(SkillRecordsTest, APassiveReplacedByAFunctionIsTheOneBoundNext) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    // The hare's function puts its own passive on the foe, so both end up with the same record.
    // That alone doesn't change what the panda has bound; the InitPassiveSkill below picks up the
    // new record.
    GivePassive(hare, ALWAYS, Ints({SELF}), EXCHANGE, Ints({FOES, 0, 0}));
    GivePassive(panda, HP_SMALLER, Ints({SELF}, {0}), APPLY_STATUS, RaiseAttack(SELF, 0));
    AskPassive(hare, true);
    EXPECT_EQ(panda.userMonsterPassiveSkill, hare.userMonsterPassiveSkill);
    panda.InitPassiveSkill();
    EXPECT_EQ(panda.monsterPassiveSkill.passiveSkillFunction.basePassiveSkillFunction,
              Skills().dictionaryFunctionSO.at(EXCHANGE));
}

TEST_F(SkillRecordsTest, AGameSkillUsedOnAFoeAppliesItsStatusToThatFoe) {
    constexpr int TOAD = 4;  // Sap and Blight.
    constexpr int ATTACK_DOWN = 0;
    MonsterController& toad = Standing(TOAD, false, 40);
    MonsterController& panda = Standing(PANDA, true);
    toad.cSkillPow = 100;
    toad.UseSkill(true, panda, true, false);
    ASSERT_EQ(panda.listMonsterStatus.size(), 1u);
    EXPECT_EQ(panda.listMonsterStatus[0]->baseStatusSO, Skills().GetStatus(ATTACK_DOWN));
    EXPECT_EQ(panda.listMonsterStatus[0]->turnLeft, 2);
    EXPECT_TRUE(toad.listMonsterStatus.empty());
}

TEST_F(SkillRecordsTest, GameSkillsThatLookAtAPartnerActOnceInADoubleBattle) {
    constexpr int OWL = 12;   // Its second skill lowers the critical stat of the foe that its partner struck.
    constexpr int LYNX = 13;  // Its passive frees its second skill when a partner is struck hard before acting.
    MonsterController& owl = Standing(OWL, false, 40);
    MonsterController& lynx = Standing(LYNX);
    MonsterController& panda = Standing(PANDA, true);
    MonsterController& foe = Standing(HARE, true);

    Hit(lynx, panda);
    // The skill is aimed at the other foe, but its selector goes by the partner's record, so the
    // status lands on the panda that the lynx struck.
    owl.UseSkill(true, foe, false, true);
    EXPECT_EQ(panda.listMonsterStatus.size(), 1u);

    // Its own critical wound is not a partner's.
    Hit(panda, lynx, 5, true);
    AskPassive(lynx, true);
    EXPECT_FALSE(lynx.freeUseSkill_2);
    Hit(foe, owl, 5, true);
    AskPassive(lynx, true);
    EXPECT_TRUE(lynx.freeUseSkill_2);
}

}  // namespace
}  // namespace vx
