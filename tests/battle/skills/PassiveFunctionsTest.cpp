/*
 * Checks what passive-skill functions do to their targets once the passive fires. Most tests put a
 * hare and an opposing panda on the field, give the hare a passive that always qualifies and aims
 * at its foes, fire it with AskPassive and compare both creatures. The status tests also look at
 * the flags a status controls, because taking it off the list must undo its effect as well. One
 * test skips the passive and calls the function's two steps itself: build the records, then apply
 * them.
 */
#include "battle/skills/BasePassiveSkillFunctionSO.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/skills/SkillTest.h"

namespace vx {
namespace {

using PassiveFunctionsTest = SkillTest;

TEST_F(PassiveFunctionsTest, HealthSetsGoDownToTheLowerValue) {
    struct Case {
        int function;
        std::vector<float> floats;
        float ownerHealth, targetHealth, left;
    };
    // The target ends at the lower of its own health and the value set. Against 30, a target at 80
    // drops to 30 but one at 20 stays at 20, so these functions never heal.
    const Case cases[] = {{HEALTH_TO_OWN, {}, 30, 80, 30},
                          {HEALTH_TO_OWN, {}, 30, 20, 20},
                          {HEALTH_TO_X, {1}, 30, 80, 1},
                          {HEALTH_TO_X, {40}, 90, 20, 20}};
    for (const Case& c : cases) {
        MonsterController& hare = Standing(HARE);
        MonsterController& panda = Standing(PANDA, true);
        hare.chealth = c.ownerHealth;
        panda.chealth = c.targetHealth;
        GivePassive(hare, ALWAYS, Ints({SELF}), c.function, Ints({FOES, 0, 0}, c.floats));
        AskPassive(hare, true);
        EXPECT_EQ(panda.chealth, c.left) << c.function << " " << c.ownerHealth << " " << c.targetHealth;
        EXPECT_EQ(hare.chealth, c.ownerHealth);
        // Empties both sides so that the next case meets its own pair and not the creatures of the
        // last one.
        Controller().allSelectedPlayerMonster.clear();
        Controller().allSelectedEnemyMonster.clear();
    }
}

TEST_F(PassiveFunctionsTest, AnExchangeLeavesBothWithTheOwnersPassive) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    GivePassive(hare, ALWAYS, Ints({SELF}), EXCHANGE, Ints({FOES, 0, 0}));
    // Read before the passive fires, so the check shows that the owner keeps its passive while the
    // target's is replaced. Nothing passes back the other way.
    const auto own = hare.userMonsterPassiveSkill;
    AskPassive(hare, true);
    EXPECT_EQ(hare.userMonsterPassiveSkill, own);
    EXPECT_EQ(panda.userMonsterPassiveSkill, own);
}

TEST_F(PassiveFunctionsTest, RemovingStatusesUndoesEachOfThem) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    panda.OnApplyStatus(&hare, STUN, 1, 2, false, 1);
    // If the stun hadn't taken hold, being able to act afterwards would prove nothing.
    ASSERT_FALSE(panda.canAction);
    GivePassive(hare, ALWAYS, Ints({SELF}), REMOVE_STATUS, Ints({FOES, 0, 0}));
    AskPassive(hare, true);
    EXPECT_TRUE(panda.listMonsterStatus.empty());
    EXPECT_TRUE(panda.canAction);
    // Nor does the stun's guard still refuse new statuses.
    panda.OnApplyStatus(&hare, ATTACK_UP, 10, 1, false, 1);
    EXPECT_EQ(panda.listMonsterStatus.size(), 1u);
}

TEST_F(PassiveFunctionsTest, ExchangedStatusesMoveWithWhatTheyDo) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    hare.OnApplyStatus(&panda, PINNED, 1, 3, false, 1);
    panda.OnApplyStatus(&hare, STUN, 1, 2, false, 1);
    // Lowered by hand so that a status carried over with its remaining turn can be told from one
    // applied afresh.
    panda.listMonsterStatus[0]->turnLeft = 1;
    GivePassive(hare, ALWAYS, Ints({SELF}), EXCHANGE_STATUS, Ints({FOES, 0, 0}));
    AskPassive(hare, true);
    ASSERT_EQ(hare.listMonsterStatus.size(), 1u);
    EXPECT_EQ(hare.listMonsterStatus[0]->baseStatusSO, Skills().GetStatus(STUN));
    EXPECT_EQ(hare.listMonsterStatus[0]->turnLeft, 1);
    // Each effect follows its status: the hare can no longer act but may switch in again, and the
    // panda the reverse.
    EXPECT_FALSE(hare.canAction);
    EXPECT_TRUE(hare.canSwitchIn);
    EXPECT_TRUE(panda.canAction);
    EXPECT_FALSE(panda.canSwitchIn);
    // The stun ends on its new holder, with its guard.
    Tick(hare, true, 1);
    Tick(hare, true, 1);
    EXPECT_TRUE(hare.canAction);
    // The size of 1 below shows two things: the stun has left the list, and the new status was
    // accepted.
    hare.OnApplyStatus(&panda, ATTACK_UP, 10, 1, false, 1);
    EXPECT_EQ(hare.listMonsterStatus.size(), 1u);
}

TEST_F(PassiveFunctionsTest, AnAbsentFirstTargetStopsTheStatuses) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    // Called directly because the target list needs a null in front. The panda behind it is a
    // valid target, yet it gets no status either.
    auto records = Skills()
                       .GetFunction(APPLY_STATUS)
                       .GetSkillAffections(hare, std::array<MonsterController*, 2>{nullptr, &panda},
                                           Ints({FOES, 1, 0, ATTACK_UP}, {10}));
    Skills().GetFunction(APPLY_STATUS).ActivePassiveSkillFunction(records);
    EXPECT_TRUE(panda.listMonsterStatus.empty());
}

TEST_F(PassiveFunctionsTest, AFreeUseGoesToTheSkillNamed) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    GivePassive(hare, ALWAYS, Ints({SELF}), FREE_SKILL_2, Ints({FOES, 0, 0}));
    AskPassive(hare, true);
    // The free use lands on the target, not on the passive's owner, and leaves the other skill's
    // flag alone.
    EXPECT_TRUE(panda.freeUseSkill_2);
    EXPECT_FALSE(panda.freeUseSkill_1);
}

TEST_F(PassiveFunctionsTest, AHealthReductionStrikesForTheLowerHealthAndSparesTheFainted) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    MonsterController& fainted = Standing(AXOLOTL, true);
    // Marked as fainted without touching its health, so an unchanged value shows that the strike
    // passed it by.
    fainted.stillAlive = false;
    const float faintedHealth = fainted.chealth;
    // The hare's 7 is the lower health and becomes the strength of the strike: 7 * 0.75 = 5.25,
    // which rounds to a loss of 5.
    hare.chealth = 7;
    GivePassive(hare, ALWAYS, Ints({SELF}), REDUCE_HEALTH, Ints({FOES, 0, 0}));
    const float before = panda.chealth;
    AskPassive(hare, true);
    // Grass against Fire counts 0.75; the first draws of a battle are neither dodged nor critical.
    EXPECT_EQ(panda.chealth, before - std::nearbyint(7 * 0.75f));
    EXPECT_EQ(fainted.chealth, faintedHealth);
    // The loss must also leave exactly one record on the panda.
    ASSERT_EQ(panda.ListAffection().size(), 1u);
}

}  // namespace
}  // namespace vx
