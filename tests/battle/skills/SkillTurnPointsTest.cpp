/*
 * Covers what skills do at fixed points of a round: reordering the creatures before it, and asking
 * passives before and after a creature's action. MoveFirstAndLast works in place on the order it
 * is given, by the statuses that the creatures hold. The phase calls are used without AskPassive,
 * so they have to bind the passive as well as ask it.
 */
#include "battle/skills/SkillTest.h"
#include "battle/skills/SkillTurnPoints.h"

namespace vx {
namespace {

using SkillTurnPointsTest = SkillTest;

TEST_F(SkillTurnPointsTest, GoingFirstAndLastMovesOnlyTheHoldersOfTheRound) {
    MonsterController& hare = Standing(HARE);
    MonsterController& axolotl = Standing(AXOLOTL);
    MonsterController& panda = Standing(PANDA, true);
    MonsterController& other = Standing(HARE, true);
    panda.OnApplyStatus(&hare, GO_FIRST, 1, 2, false, 1);
    hare.OnApplyStatus(&panda, GO_LAST, 1, 2, false, 1);
    std::vector<Ref<MonsterController>> order{&hare, &axolotl, &other, &panda};
    SkillTurnPoints::MoveFirstAndLast(order);
    // The two creatures without such a status keep their order between the moved ones.
    EXPECT_THAT(order, testing::ElementsAre(Ref<MonsterController>(&panda), Ref<MonsterController>(&axolotl),
                                            Ref<MonsterController>(&other), Ref<MonsterController>(&hare)));

    // The walk moves each holder as it reaches it, so the later of two go-first holders ends in front.
    axolotl.OnApplyStatus(&panda, GO_FIRST, 1, 2, false, 1);
    order = {&panda, &axolotl, &other, &hare};
    SkillTurnPoints::MoveFirstAndLast(order);
    EXPECT_THAT(order, testing::ElementsAre(Ref<MonsterController>(&axolotl), Ref<MonsterController>(&panda),
                                            Ref<MonsterController>(&other), Ref<MonsterController>(&hare)));
}

TEST_F(SkillTurnPointsTest, TheTurnsStartMarksTheCreatureAndActsBeforeItsAction) {
    MonsterController& hare = Standing(HARE);
    Standing(PANDA, true);
    // The third integer puts the passive in the phase after the action. PreActionPhase therefore
    // marks the creature but applies nothing, and the status appears with PostActionPhase.
    GivePassive(hare, ALWAYS, Ints({SELF}), APPLY_STATUS, Ints({SELF, 1, 1, ATTACK_UP}, {10}));
    SkillTurnPoints::PreActionPhase(hare);
    EXPECT_TRUE(hare.isActioned);
    EXPECT_TRUE(hare.listMonsterStatus.empty());
    SkillTurnPoints::PostActionPhase(hare);
    EXPECT_EQ(hare.listMonsterStatus.size(), 1u);
}

}  // namespace
}  // namespace vx
