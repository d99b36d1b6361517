/*
 * Checks how stats change, how a hit turns into lost health or a faint, and how dodges and
 * critical hits are drawn. Hits enter through TakeDamage with a record, through GetDamage with
 * plain numbers, or through NormalAttack followed by its animation event. Guards, type strength
 * and the dodge draw can each change or stop the result. The last fixture covers the first battle,
 * where the acting creature and its turn number decide the outcome instead of the draw.
 */
#include "battle/BattleTest.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/turns/EnemyAI.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "engine/math/Random.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

constexpr int HARE = 2;
constexpr int PANDA = 10;
using StatsType = MonsterController::StatsType;

class MonsterDamageTest : public BattleTest {
protected:
    MonsterDamageTest() {
        // No dodge unless a test wants one, and every draw counts.
        Controller().enemyAI->aiLevel = EnemyAI::AILevel::hardest;
    }

    // Builds a hit record without any animation, so a test can pass it straight to TakeDamage and
    // still inspect the record afterwards.
    static std::shared_ptr<AttackAffection> Strike(MonsterController& from, MonsterController& to, float damage,
                                                   bool isCrit = false) {
        return std::make_shared<AttackAffection>(&from, &to, AffectionSourceType::Damage, 0, damage, isCrit, false);
    }
};

TEST_F(MonsterDamageTest, AStatChangeAddsItsShareOfTheStatAndNeverLeavesOneBelowOne) {
    struct Case {
        StatsType kind;
        float value;
        // A pointer to a member lets one loop body set and read whichever stat the case names.
        float MonsterController::*stat;
        float before;
        float after;
    };
    for (const Case& each : {
             // The value is a percentage of the current stat: 50 on 40 adds 20 and gives 60. At
             // -100 the result would be 0, so it is raised to 1.
             Case{StatsType::Attack, 50, &MonsterController::attackStat, 40, 60},
             Case{StatsType::Attack, -50, &MonsterController::attackStat, 40, 20},
             Case{StatsType::Attack, -100, &MonsterController::attackStat, 40, 1},
             Case{StatsType::Speed, 25, &MonsterController::speedStat, 30, 38},  // 7.5 rounds to 8
             Case{StatsType::Crit, 10, &MonsterController::critStat, 25, 27},    // 2.5 rounds to 2
             Case{StatsType::HP, 50, &MonsterController::healthStat, 40, 60},
         }) {
        // A new creature for each case, because a change made by one case would otherwise carry
        // over to the next.
        MonsterController& hare = Fighter(HARE, 0);
        hare.*each.stat = each.before;
        hare.ModifyStats(each.kind, each.value);
        EXPECT_EQ(hare.*each.stat, each.after) << static_cast<int>(each.kind) << " " << each.value;
    }
}

TEST_F(MonsterDamageTest, HealthChangesMoveCurrentHealthWithTheMost) {
    MonsterController& hare = Fighter(HARE, 0);
    hare.healthStat = 40;
    hare.chealth = 10;
    // The change is worked out from the full stat: 40 less 40 is raised to 1, and current health,
    // 10 less 40, is raised to 1 as well.
    hare.ModifyStats(StatsType::HP, -100);
    EXPECT_EQ(hare.healthStat, 1);
    EXPECT_EQ(hare.chealth, 1);
    hare.attackStat = hare.critStat = hare.speedStat = hare.healthStat = hare.chealth = 100;
    // All touches the four stats and current health together, each going from 100 to 110.
    hare.ModifyStats(StatsType::All, 10);
    EXPECT_EQ(hare.attackStat, 110);
    EXPECT_EQ(hare.healthStat, 110);
    EXPECT_EQ(hare.chealth, 110);
    EXPECT_EQ(hare.critStat, 110);
    EXPECT_EQ(hare.speedStat, 110);
}

TEST_F(MonsterDamageTest, AfterAResetAChangeStillComesFromItsValue) {
    MonsterController& hare = Fighter(HARE, 0);
    hare.attackStat = 40;
    hare.ModifyStats(StatsType::Attack, 50);
    hare.ModifyStats(StatsType::Reset, 0);
    EXPECT_FALSE(hare.isChangedStats);
    EXPECT_EQ(hare.healthStat, DataConfigManager::Instance()->GetHealthStat(HARE, 0));
    // Read back after the reset instead of being assumed, as attack carries a random factor.
    const float attack = hare.attackStat;
    hare.ModifyStats(StatsType::Attack, -50);
    // The lost half is rounded to a whole number first, halves going to the even one, in the same
    // way as std::nearbyint.
    EXPECT_EQ(hare.attackStat, attack - std::nearbyint(attack / 2));
    hare.attackStat = 40;
    // The same +50 was applied before the reset. It must start again from the 40 just set and give
    // 60, not build on the earlier change.
    hare.ModifyStats(StatsType::Attack, 50);
    EXPECT_EQ(hare.attackStat, 60);
}

TEST_F(MonsterDamageTest, AResetKeepsHealthWithinTheTablesMost) {
    MonsterController& hare = Fighter(HARE, 0);
    // The creature starts at full health, so +100 doubles both the stat and current health. The
    // reset halves the stat, and current health has to come down with it.
    hare.ModifyStats(StatsType::HP, 100);
    hare.ModifyStats(StatsType::Reset, 0);
    EXPECT_EQ(hare.chealth, hare.healthStat);
}

TEST_F(MonsterDamageTest, SettingHealthNeverFaints) {
    MonsterController& hare = Fighter(HARE, 0);
    // Through a SkillAffection, 0 sets health to 0 while -3 ends at 1.
    for (const auto& [type, value, health] : std::vector<std::tuple<AffectionSourceType, float, float>>{
             {AffectionSourceType::ModifyHealth, 0, 0}, {AffectionSourceType::ModifyHealth, -3, 1}}) {
        hare.ModifyHealth(std::make_shared<SkillAffection>(&hare, &hare, type, 0, value));
        EXPECT_EQ(hare.chealth, health) << value;
    }
    // A StatusAffection with 0 leaves health at 1, where the SkillAffection with 0 gave 0. Each of
    // the three calls leaves a record.
    hare.ModifyHealth(std::make_shared<StatusAffection>(&hare, &hare, AffectionSourceType::ModifyHealth, 0, 0));
    EXPECT_EQ(hare.chealth, 1);
    EXPECT_EQ(hare.ListAffection().size(), 3u);
}

TEST_F(MonsterDamageTest, AHitTakesHealthAndTheLastOneFaints) {
    MonsterController& panda = Fighter(PANDA, 0);
    MonsterController& hare = Fighter(HARE, 0, true);
    hare.StartBattle({0, 0, 0}, NO_ROTATION);
    hare.chealth = 30;
    // Fire on grass doubles.
    hare.TakeDamage(Strike(panda, hare, 10));
    EXPECT_EQ(hare.chealth, 10);
    EXPECT_TRUE(hare.stillAlive);
    // 45 doubled is far more than the 10 left, and health stops at 0 instead of going below.
    hare.TakeDamage(Strike(panda, hare, 45));
    EXPECT_EQ(hare.chealth, 0);
    EXPECT_FALSE(hare.stillAlive);
    EXPECT_EQ(hare.ListAffection().size(), 2u);
    // The faint plays out over time, so the creature leaves the field only after this wait.
    RunFor(3);
    EXPECT_FALSE(hare.IsActive());
}

TEST_F(MonsterDamageTest, AGuardThatRefusesLeavesNoTrace) {
    MonsterController& panda = Fighter(PANDA, 0);
    MonsterController& hare = Fighter(HARE, 0, true);
    const float health = hare.chealth;
    int asked = 0;
    // The addresses of two locals serve as owner keys, so that one guard can be removed later
    // without touching the other.
    hare.listCanTakeDamage.Add(&asked, [&](const IDamageSource&) { return ++asked, true; });
    hare.listCanTakeDamage.Add(&health, [](const IDamageSource&) { return false; });
    hare.TakeDamage(Strike(panda, hare, 10));
    // The first guard was asked and agreed, yet the second one's refusal alone stops the hit
    // before health or records change.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(hare.chealth, health);
    EXPECT_TRUE(hare.ListAffection().empty());
    hare.listCanTakeDamage.Remove(&health);
    hare.TakeDamage(Strike(panda, hare, 10));
    EXPECT_LT(hare.chealth, health);
}

TEST_F(MonsterDamageTest, ANormalAttackOnAnInvulnerableTargetIsKeptOnlyByTheAttacker) {
    MonsterController& panda = Fighter(PANDA, 0);
    MonsterController& hare = Fighter(HARE, 0, true);
    panda.StartBattle({0, 0, 0}, NO_ROTATION);
    hare.listCanTakeDamage.Add(nullptr, [](const IDamageSource&) { return false; });
    panda.NormalAttack(hare);
    // The hit lands on this animation event, not when NormalAttack is called, so the test raises
    // it by hand.
    panda.GetAnimator().eventCallback.Raise(AnimationEventType::NormalAttack);
    EXPECT_EQ(panda.ListAffection().size(), 1u);
    EXPECT_TRUE(hare.ListAffection().empty());
    EXPECT_EQ(hare.chealth, hare.healthStat);
}

TEST_F(MonsterDamageTest, AnAttackerForbiddenToAttackDealsNothing) {
    MonsterController& panda = Fighter(PANDA, 0);
    MonsterController& hare = Fighter(HARE, 0, true);
    panda.StartBattle({0, 0, 0}, NO_ROTATION);
    // The guard sits on the attacker this time. The event is still raised below, and the target
    // must keep full health.
    panda.listCanAttack.Add(nullptr, [](const IDamageSource&) { return false; });
    panda.NormalAttack(hare);
    panda.GetAnimator().eventCallback.Raise(AnimationEventType::NormalAttack);
    EXPECT_EQ(hare.chealth, hare.healthStat);
}

TEST_F(MonsterDamageTest, ADodgedHitIsMarkedOnItsRecord) {
    MonsterController& panda = Fighter(PANDA, 0);
    MonsterController& hare = Fighter(HARE, 0, true);
    // A chance of 33.33 makes a bag of three draws with one dodge in it, so three hits give
    // exactly one dodge in an unknown order.
    hare.SetDodge(33.33f);
    const float health = hare.chealth;
    int dodged = 0;
    for (int hit = 0; hit < 3; ++hit) {
        const auto strike = Strike(panda, hare, 1);
        hare.TakeDamage(strike);
        dodged += strike->isDodge;
    }
    EXPECT_EQ(dodged, 1);
    // Each hit of 1 is doubled to 2, and two of the three land, so 4 health is lost.
    EXPECT_EQ(hare.chealth, health - 2 * 2);
}

TEST_F(MonsterDamageTest, AFullSpecialAttackIsAlwaysCriticalAndNeverDodgedAndLeavesTheBags) {
    MonsterController& hare = Fighter(HARE, 0);
    hare.SetDodge(33.33f);
    // Copies taken before the draws; equal counts afterwards show that nothing was drawn from
    // either bag.
    const ChanceBag dodge = hare.dodgeBag;
    const ChanceBag crit = hare.critBag;
    Controller().bonusDamage = 3;
    // Six draws would empty a bag of three twice, so six equal answers cannot come from the bag.
    for (int draw = 0; draw < 6; ++draw) {
        EXPECT_FALSE(hare.GetDodge());
        EXPECT_TRUE(hare.GetCrit());
    }
    EXPECT_EQ(hare.dodgeBag.count, dodge.count);
    EXPECT_EQ(hare.critBag.count, crit.count);
}

TEST_F(MonsterDamageTest, TheEasiestLevelRefusesTheFirstThreeDrawsOfEachBag) {
    for (const auto& [level, refused] : std::vector<std::pair<EnemyAI::AILevel, int>>{
             {EnemyAI::AILevel::easy, 3}, {EnemyAI::AILevel::hard, 1}, {EnemyAI::AILevel::hardest, 0}}) {
        // Replaces the level chosen by the fixture before the creature is loaded.
        Controller().enemyAI->aiLevel = level;
        MonsterController& hare = Fighter(HARE, 0);
        hare.ResetMonsterData();
        hare.SetDodge(33.33f);
        hare.critBag.Fill(33.33f, Random::Shared());
        for (int draw = 0; draw < refused; ++draw) {
            EXPECT_FALSE(hare.GetDodge());
            EXPECT_FALSE(hare.GetCrit());
        }
        // Refused draws are counted apart and take nothing from the bag, so the next three draws
        // still hold their one dodge.
        EXPECT_EQ(hare.dodgeBag.count, 0);
        EXPECT_EQ(hare.dodgeBag.refused, refused);
        int dodges = 0;
        for (int draw = 0; draw < 3; ++draw) dodges += hare.GetDodge();
        EXPECT_EQ(dodges, 1);
    }
}

class FirstBattleTest : public MonsterDamageTest {
protected:
    FirstBattleTest() {
        // Set before the fighters are created because the load reads it.
        OtherData().firstBattle = true;
        // The acting creature is looked up through this manager, so it has to exist before a turn
        // can be set.
        turns = &Spawn(R"({"TurnBasedManager": {}})").Require<BattleNS::TurnBasedManager>();
        starter = &Fighter(HARE, 0);
        opponent = &Fighter(PANDA, 0, true);
        for (MonsterController* each : {starter, opponent}) {
            // With this bag, one hit in three would normally be dodged. That makes it visible when
            // the first battle overrides the draw.
            each->SetDodge(33.33f);
            each->StartBattle({0, 0, 0}, NO_ROTATION);
        }
    }

    /// The acting creature at its nth turn.
    void Turn(MonsterController& acting, int n) {
        turns->curMonster = &acting;
        acting.attackedCount = n;
    }

    BattleNS::TurnBasedManager* turns;
    MonsterController* starter;
    MonsterController* opponent;
};

TEST_F(FirstBattleTest, TheFirstTwoTurnsHitPlainlyAndTheSecondTakesHalfTheStartersHealth) {
    Turn(*opponent, 1);
    const float full = starter->chealth;
    // Health is restored before each hit so that every one can be compared with the full value. A
    // bag of three would have dodged one of them.
    for (int hit = 0; hit < 3; ++hit) {
        starter->chealth = full;
        // GetDamage returns true for a miss. Here 5 takes exactly 5, whatever the other two
        // arguments say.
        EXPECT_FALSE(starter->GetDamage(5, 2, true));
        EXPECT_EQ(starter->chealth, full - 5);
    }
    Turn(*opponent, 2);
    starter->chealth = 40;
    // The 99 passed in is replaced: from 40 health, 20 remains.
    starter->GetDamage(99, 2, true);
    EXPECT_EQ(starter->chealth, 20);
}

TEST_F(FirstBattleTest, TheThirdTurnMissesTheStarterAndFellsTheOpponent) {
    Turn(*opponent, 3);
    const float health = starter->chealth;
    // Four misses in a row are more than the bag could give, so they come from the turn number.
    for (int hit = 0; hit < 4; ++hit) EXPECT_TRUE(starter->GetDamage(10, 1, false));
    EXPECT_EQ(starter->chealth, health);
    Turn(*starter, 3);
    // An amount of 1 still empties the opponent's health, because on its third turn the starter is
    // meant to win.
    opponent->GetDamage(1, 0.75f, false);
    EXPECT_EQ(opponent->chealth, 0);
    EXPECT_FALSE(opponent->stillAlive);
}

TEST_F(FirstBattleTest, NoStatusTakesHold) {
    // No turn is set up first, so the refusal does not wait for a particular turn.
    opponent->OnApplyStatus(starter, 0, 1, 2, false, 1);
    EXPECT_TRUE(opponent->listMonsterStatus.empty());
}

}  // namespace
}  // namespace vx
