/*
 * Follows one attack from its start to the end of the turn and checks what a faint does
 * afterwards. The fixture replaces the staging of attacks with a recorder, so nothing moves the
 * attacker or raises animation events by itself; the tests raise them by hand in the order an
 * animation would. Damage lands on the attack event, and the turn ends once the attacker is back
 * in place, which TurnBaseEvent reports to a counter.
 */
#include "battle/BattleTest.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterCanvas.h"
#include "battle/skills/BaseAttackPerformSO.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/data/DatasSO.h"
#include "engine/scene/Pool.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

constexpr int HARE = 2;
constexpr int PANDA = 10;

/// Stages nothing, and remembers what it was asked to do.
class RecordingPerform : public BaseAttackPerformSO {
public:
    // Keeps addresses without owning the records, so an entry may be read only while its affection
    // is still alive.
    void OnPerformAttack(MonsterController&, AttackAffection& affection) override { performed.push_back(&affection); }
    void OnAfterAttack(MonsterController&, AttackAffection& affection) override { after.push_back(&affection); }

    std::vector<AttackAffection*> performed;
    std::vector<AttackAffection*> after;
};

class MonsterTurnTest : public BattleTest {
protected:
    MonsterTurnTest() {
        Asset<NewSkillDataSO>& registry = DatasSO::Instance()->newSkillDataSO;
        if (!registry) registry = Asset<NewSkillDataSO>(std::make_shared<NewSkillDataSO>());
        // One recorder serves both kinds of attack, and its two lists tell apart which hook was
        // called.
        for (const int key : {NewSkillDataSO::NORMAL_PERFORM, NewSkillDataSO::SPECIAL_PERFORM})
            registry->dictionaryAttackPerformSO[key] = Asset<BaseAttackPerformSO>(perform);
        turns = &Spawn(R"({"TurnBasedManager": {}})").Require<BattleNS::TurnBasedManager>();
        TurnBaseEvent::OnMonsterFinishAtk().Add(&finished, [this] { ++finished; });
        // The place the attacker has to return to before its turn counts as finished.
        attacker.originPos = {0, 0, -1};
        attacker.StartBattle({0, 0, -1}, NO_ROTATION);
        // Turned by 180 degrees so that the two fighters face each other along z.
        target.StartBattle({0, 0, 1}, FromEuler({0, 180, 0}));
    }
    ~MonsterTurnTest() override {
        Asset<NewSkillDataSO>& registry = DatasSO::Instance()->newSkillDataSO;
        // Drops the recorder from the shared registry, so that later tests do not find it there.
        registry->dictionaryAttackPerformSO.clear();
    }

    void Raise(AnimationEventType type) { attacker.GetAnimator().eventCallback.Raise(type); }

    std::shared_ptr<RecordingPerform> perform = std::make_shared<RecordingPerform>();
    BattleNS::TurnBasedManager* turns = nullptr;
    // The fighters are created by member initializers, before the constructor body registers the
    // recorder and spawns the turn manager. StartBattle therefore waits for the body.
    MonsterController& attacker = Fighter(PANDA, 5);
    MonsterController& target = Fighter(HARE, 5, true);
    int finished = 0;
};

TEST_F(MonsterTurnTest, ANormalAttackHitsAtItsMomentAndEndsItsTurnBackInPlace) {
    Controller().bonusDamage = 1.25f;
    attacker.NormalAttack(target);
    ASSERT_EQ(perform->performed.size(), 1u);
    // The bonus factor is already part of the recorded damage when the attack is staged, before
    // any hit lands.
    EXPECT_EQ(perform->performed[0]->damage, attacker.GetAttack() * 1.25f);
    // Stands in for the run towards the target, which the recorder does not stage, and gives the
    // way back some distance to cover.
    attacker.GetObject().SetPosition({0, 0, 0.4f});
    EXPECT_EQ(target.chealth, target.healthStat);
    Raise(AnimationEventType::NormalAttack);
    EXPECT_LT(target.chealth, target.healthStat);
    EXPECT_EQ(attacker.ListAffection().size(), 1u);
    EXPECT_EQ(target.ListAffection().size(), 1u);
    // Starts the way back. The turn is not finished at this point, only after the attacker has
    // reached its place.
    Raise(AnimationEventType::DoneNormalAttack);
    EXPECT_EQ(finished, 0);
    RunFor(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(turns->isFinishAtk);
    EXPECT_THAT(attacker.Position(), IsNear(Vec3(0, 0, -1)));
    EXPECT_TRUE(attacker.monsterCanvas->IsActive());
}

TEST_F(MonsterTurnTest, ASpecialAttackFiresAtItsReleaseAndIsKeptByBoth) {
    Controller().bonusDamage = 2;
    attacker.SpecialAttack(target);
    // Half a second passes without a hit, which shows that the attack waits for its release event
    // and not for a timer.
    RunFor(0.5);
    EXPECT_TRUE(perform->after.empty());
    EXPECT_TRUE(target.ListAffection().empty());
    Raise(AnimationEventType::SpecialAttack);
    // The release is picked up by a running routine, so it needs frames before the recorder is
    // called.
    Step(2);
    ASSERT_EQ(perform->after.size(), 1u);
    EXPECT_EQ(perform->after[0]->damage, attacker.GetAttack() * 2);
    EXPECT_EQ(attacker.ListAffection().size(), 1u);
    EXPECT_EQ(target.ListAffection().size(), 1u);
    // Called by hand to send the attacker back, since the recorder does nothing to end the special
    // attack.
    attacker.ResetTurn();
    RunFor(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(attacker.isSpecialAtk);
}

TEST_F(MonsterTurnTest, AHitOnAFaintedCreatureTakesHealthButNoSecondFaint) {
    target.chealth = 5;
    target.GetDamage(10, 1, false);
    EXPECT_FALSE(target.stillAlive);
    // Health is put back on a creature that has already fainted: 5 less 2 leaves 3, and no flash
    // starts.
    target.chealth = 5;
    target.GetDamage(2, 1, false);
    EXPECT_EQ(target.chealth, 3);
    EXPECT_FALSE(target.IsOnRim());
}

TEST_F(MonsterTurnTest, AWildCreatureThatFaintsStaysToBeCaught) {
    // Has to be on before the faint, because it decides whether the creature leaves the field or
    // stays.
    ZKR::GamePlayManager::Instance()->CatchingMode = true;
    target.GetDamage(1000, 1, false);
    EXPECT_FALSE(target.stillAlive);
    EXPECT_FALSE(target.monsterCanvas->IsActive());
    // Three seconds is longer than an ordinary faint needs to return a fighter to the pool, so
    // still being spawned means it was held back.
    RunFor(3);
    EXPECT_TRUE(Pool::IsSpawned(target.GetObject()));
    EXPECT_TRUE(target.GetObject().IsActive());
}

TEST_F(MonsterTurnTest, AFaintedFighterBlinksOutAndGoesBackToThePool) {
    attacker.GetDamage(1000, 1, false);
    // The two waits bracket the exit: still spawned after 1.4 seconds, returned by 2.2.
    RunFor(1.4);
    EXPECT_TRUE(Pool::IsSpawned(attacker.GetObject()));
    RunFor(0.8);
    EXPECT_FALSE(Pool::IsSpawned(attacker.GetObject()));
    // The reference is still used after the return, which relies on the pool keeping the object.
    // Its records must be gone before it is handed out again.
    EXPECT_TRUE(attacker.ListAffection().empty());
}

}  // namespace
}  // namespace vx
