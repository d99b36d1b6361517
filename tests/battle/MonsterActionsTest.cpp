/*
 * Checks how a creature takes on, ticks and drops statuses, and how it pays for, aims and performs
 * its skills. The fixture registers two counting statuses in the shared skill registry under ids
 * of its own, so a test applies them by id and then reads the counters on the same objects. Status
 * checks run as routines and need frames to pass before their effect can be read. Skill tests call
 * UseSkill directly and compare power, cost, use count and target afterwards.
 */
#include "battle/BattleTest.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/NewSkillDataSO.h"
#include "core/data/DatasSO.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

constexpr int HARE = 2;
constexpr int PANDA = 10;
constexpr int COUNTING = 9001;
constexpr int TAUNT = 9002;

/// Counts what is done with it.
class CountingStatus : public BaseStatusSO {
public:
    void OnApplyStatus(MonsterController&, float, float, int) override { ++applied; }
    void ActiveStatus(MonsterController&, float, int) override { ++acted; }
    void OnRemoveStatus(MonsterController&, int) override { ++removed; }
    // Lets one class stand for both an ordinary status and a taunt, depending on a flag that the
    // fixture sets.
    bool IsAllyTaunt() const override { return isTaunt; }

    int applied = 0;
    int acted = 0;
    int removed = 0;
    bool isTaunt = false;
};

class MonsterActionsTest : public BattleTest {
protected:
    MonsterActionsTest() {
        Asset<NewSkillDataSO>& registry = DatasSO::Instance()->newSkillDataSO;
        // The registry hangs on a shared instance, so it is created only when absent, and entries
        // already in it are kept.
        if (!registry) registry = Asset<NewSkillDataSO>(std::make_shared<NewSkillDataSO>());
        NewSkillDataSO& skills = *registry;
        skills.dictionaryEffectSO[COUNTING] = Asset<BaseStatusSO>(status);
        taunt->isTaunt = true;
        skills.dictionaryEffectSO[TAUNT] = Asset<BaseStatusSO>(taunt);
    }
    // Takes out just the two ids added by the constructor, because the registry outlives the
    // fixture and would otherwise hand these counters to later tests.
    ~MonsterActionsTest() override {
        NewSkillDataSO& skills = *DatasSO::Instance()->newSkillDataSO;
        skills.dictionaryEffectSO.erase(COUNTING);
        skills.dictionaryEffectSO.erase(TAUNT);
    }

    /// Runs a status check to its end.
    void Check(MonsterController& monster, bool isActiveInPreAction, int time) {
        // CheckStatusOnTurn is a routine, so it has to be started on the creature and given
        // frames; the counters are read only after those frames.
        monster.StartRoutine(monster.CheckStatusOnTurn(isActiveInPreAction, time));
        Step(2);
    }

    // Both statuses are built by member initializers, so they exist before the constructor body
    // registers them. The fixture and the registry share the same objects, which is why the
    // counters can be read here.
    std::shared_ptr<CountingStatus> status = std::make_shared<CountingStatus>();
    std::shared_ptr<CountingStatus> taunt = std::make_shared<CountingStatus>();
};

TEST_F(MonsterActionsTest, AFifthStatusIsRefusedBeforeItTakesEffect) {
    MonsterController& hare = Fighter(HARE, 0);
    MonsterController& panda = Fighter(PANDA, 0, true);
    // Five applications give four calls of the hook: the fifth is turned away before OnApplyStatus
    // on the status runs, not added and then removed.
    for (int applied = 0; applied < 5; ++applied) hare.OnApplyStatus(&panda, COUNTING, 1, 2, false, 1);
    EXPECT_EQ(status->applied, 4);
    EXPECT_EQ(hare.listMonsterStatus.size(), 4u);
    // A full list also refuses a status that comes with no source creature.
    hare.OnApplyStatus(nullptr, COUNTING, 1, 2, false, 1);
    EXPECT_EQ(status->applied, 4);
}

TEST_F(MonsterActionsTest, AStatusGuardCanRefuseAStatus) {
    MonsterController& hare = Fighter(HARE, 0);
    MonsterController& panda = Fighter(PANDA, 0, true);
    // One guard answering false is enough to stop the status before its hook runs and before it is
    // listed.
    hare.ListCanApplyStatus().Add(nullptr, [](const BaseStatusSO&) { return false; });
    hare.OnApplyStatus(&panda, COUNTING, 1, 2, false, 1);
    EXPECT_EQ(status->applied, 0);
    EXPECT_TRUE(hare.listMonsterStatus.empty());
}

TEST_F(MonsterActionsTest, AStatusOfTwoTurnsActsAtTwoMatchingTicksAndEndsAtTheThird) {
    MonsterController& hare = Fighter(HARE, 0);
    MonsterController& panda = Fighter(PANDA, 0, true);
    hare.OnApplyStatus(&panda, COUNTING, 1, 2, true, 1);
    // The status was applied with true and 1, so a check with false and 0 does not match and
    // neither acts nor uses up a turn.
    Check(hare, false, 0);
    EXPECT_EQ(status->acted, 0);
    for (int tick = 0; tick < 2; ++tick) Check(hare, true, 1);
    EXPECT_EQ(status->acted, 2);
    EXPECT_EQ(status->removed, 0);
    // Two matching checks use up the two turns. The third finds none left, so it removes the
    // status without acting: acted stays 2 and removed becomes 1.
    Check(hare, true, 1);
    EXPECT_EQ(status->acted, 2);
    EXPECT_EQ(status->removed, 1);
    EXPECT_TRUE(hare.listMonsterStatus.empty());
}

TEST_F(MonsterActionsTest, StatusesAreDroppedByKindWithoutBeingUndone) {
    MonsterController& hare = Fighter(HARE, 0);
    MonsterController& panda = Fighter(PANDA, 0, true);
    hare.OnApplyStatus(&panda, COUNTING, 1, 2, false, 1);
    hare.OnApplyStatus(&panda, TAUNT, 1, 2, false, 1);
    hare.OnApplyStatus(&panda, COUNTING, 1, 2, false, 1);
    // Removal goes by the status object, so both COUNTING entries leave at once and the TAUNT
    // entry remains. The status's own OnRemoveStatus hook is not called, unlike when a status runs
    // out.
    hare.OnRemoveStatus(*status);
    ASSERT_EQ(hare.listMonsterStatus.size(), 1u);
    EXPECT_EQ(status->removed, 0);
}

TEST_F(MonsterActionsTest, ASkillCostsOneMoreForEachOfItsFirstEightPaidUses) {
    MonsterController& hare = Fighter(HARE, 40);
    MonsterController& panda = Fighter(PANDA, 0, true);
    hare.StartBattle({0, 0, 0}, NO_ROTATION);
    hare.skill1Pow = 3;
    // Power is set high enough to pay for the whole run, which costs 74 and leaves 26.
    hare.cSkillPow = 100;
    std::vector<float> costs;
    for (int use = 0; use < 10; ++use) {
        // The cost is noted before the use, since the use itself raises it for the next time.
        costs.push_back(hare.skill1Pow);
        hare.UseSkill(true, panda, true, false);
    }
    // Starting at 3, eight rises reach 11 at the ninth use, and the tenth still costs 11.
    EXPECT_THAT(costs, testing::ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 11));
    EXPECT_EQ(hare.cSkillPow, 100 - (3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 11));
    EXPECT_EQ(hare.skill1_usedCount, 10);
    // With true as the last argument the use is neither counted nor made dearer.
    hare.UseSkill(true, panda, true, true);
    EXPECT_EQ(hare.skill1_usedCount, 10);
    EXPECT_EQ(hare.skill1Pow, 11);
}

TEST_F(MonsterActionsTest, AFreeUseCostsNothingOnce) {
    MonsterController& hare = Fighter(HARE, 40);
    MonsterController& panda = Fighter(PANDA, 0, true);
    hare.StartBattle({0, 0, 0}, NO_ROTATION);
    hare.freeUseSkill_2 = true;
    hare.cSkillPow = 20;
    // Noted before the first use, so the later comparison holds whatever the tables give as the
    // cost.
    const float cost = hare.skill2Pow;
    hare.UseSkill(true, panda, false, false);
    EXPECT_EQ(hare.cSkillPow, 20);
    EXPECT_FALSE(hare.freeUseSkill_2);
    hare.UseSkill(true, panda, false, false);
    EXPECT_EQ(hare.cSkillPow, 20 - cost);
    EXPECT_EQ(hare.activeSkillID, 1);
    // The free use and the paid one each leave a record on the target.
    EXPECT_EQ(panda.ListAffection().size(), 2u);
}

TEST_F(MonsterActionsTest, ATauntSendsTheAimToThePartnerOnTheField) {
    MonsterController& hare = Fighter(HARE, 40);
    MonsterController& panda = Fighter(PANDA, 0, true);
    MonsterController& partner = Fighter(HARE, 0, true);
    hare.StartBattle({0, 0, 0}, NO_ROTATION);
    // Neither has had a turn, so only the fields know who stands beside whom.
    panda.OnApplyStatus(&hare, TAUNT, 1, 2, false, 1);
    EXPECT_EQ(&hare.GetAllyTarget(panda), &partner);
    hare.UseSkill(true, panda, true, true);
    // The taunt moves the aim to the partner, while the attack record still names the creature
    // first chosen.
    EXPECT_EQ(hare.mtarget.Get(), &partner);
    EXPECT_EQ(hare.attackAffection->targetAffection.Get(), &panda);
    // Takes the partner, added last, off the field. With nobody beside it, the taunted creature
    // becomes the target again.
    Controller().allSelectedEnemyMonster.pop_back();
    EXPECT_EQ(&hare.GetAllyTarget(panda), &panda);
}

TEST_F(MonsterActionsTest, ASkillThatFellsAWildCreatureTurnsItsUserBackUntilTheCatchBegins) {
    MonsterController& hare = Fighter(HARE, 40);
    MonsterController& panda = Fighter(PANDA, 0, true);
    hare.StartBattle({0, 0, 0}, NO_ROTATION);
    // Standing at x = 3 puts the target to the side, so turning towards it gives a forward of (1,
    // 0, 0), clearly different from the unturned (0, 0, 1).
    panda.StartBattle({3, 0, 0}, NO_ROTATION);
    ZKR::GamePlayManager::Instance()->CatchingMode = true;
    hare.UseSkill(true, panda, true, true);
    Step(2);
    EXPECT_THAT(hare.GetObject().Forward(), IsNear(Vec3(1, 0, 0)));
    // The faint is set by hand before the attack's release, so the test does not depend on how
    // much damage the skill deals.
    panda.stillAlive = false;
    hare.GetAnimator().eventCallback.Raise(AnimationEventType::SpecialAttack);
    Step(2);
    // Clearing this flag by hand marks the special attack as over; the user is expected to face
    // forward again two frames later.
    hare.isSpecialAtk = false;
    Step(2);
    EXPECT_THAT(hare.GetObject().Forward(), IsNear(Vec3(0, 0, 1)));
}

}  // namespace
}  // namespace vx
