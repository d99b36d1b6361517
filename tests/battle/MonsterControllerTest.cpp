/*
 * Checks what a creature holds right after it is loaded and what a reset takes away again.
 * Expected values are read from the same tables the load uses, so the tests follow changes in the
 * balance data. Settings that alter a load, such as the first battle flag or the free skill
 * switch, are set before Fighter is called, because the load is where they take effect.
 */
#include "battle/BattleTest.h"
#include "battle/creature/CreatureFormulas.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/turns/EnemyAI.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

constexpr int HARE = 2;
constexpr int PANDA = 10;
constexpr int AXOLOTL = 16;

using MonsterControllerTest = BattleTest;

const DataConfigManager& Tables() {
    return *DataConfigManager::Instance();
}

TEST_F(MonsterControllerTest, ALoadTakesTheStatsOfTheLevelFromTheTables) {
    const int level = 12;
    const MonsterController& hare = Fighter(HARE, level);
    EXPECT_EQ(hare.healthStat, Tables().GetHealthStat(HARE, level));
    EXPECT_EQ(hare.chealth, hare.healthStat);
    EXPECT_EQ(hare.speedStat, Tables().GetSpeedStat(HARE, level));
    EXPECT_EQ(hare.critStat, Tables().GetCritStat(HARE, level));
    // The attack stat is scaled by a random factor between 0.85 and 1, so the range is checked
    // first and the stat is then recomputed with the factor this creature drew.
    EXPECT_GE(hare.xRandDamage, 0.85f);
    EXPECT_LE(hare.xRandDamage, 1);
    EXPECT_EQ(hare.attackStat,
              CreatureFormulas::LoadAttack(hare.xRandDamage, level, Tables().GetAttackStat(HARE, level)));
    EXPECT_EQ(hare.type, 0);
    EXPECT_EQ(hare.uniqueID, 100);
    // Each species has several names. Level 12 is expected to use the second.
    EXPECT_EQ(hare.MonsterName, Tables().GetMonsterDataConfig(HARE).names[1]);
    const MonsterDataConfig& row = Tables().GetMonsterDataConfig(HARE);
    EXPECT_EQ(hare.skillID_1, row.skills[0]);
    EXPECT_EQ(hare.skillID_2, row.skills[1]);
    EXPECT_EQ(hare.passiveSkillId, row.passives[0]);
    EXPECT_EQ(hare.skill1Pow, row.mana[0]);
    EXPECT_EQ(hare.skill2Pow, row.mana[1]);
    // The power cap is the dearer of the two skills, so a full gauge can pay for either one. The
    // gauge itself starts empty.
    EXPECT_EQ(hare.maxSkillPow, std::max(row.mana[0], row.mana[1]));
    EXPECT_EQ(hare.cSkillPow, 0);
}

TEST_F(MonsterControllerTest, TwoLoadsDifferOnlyInTheirRandomAttack) {
    MonsterController& first = Fighter(PANDA, 30);
    MonsterController& second = Fighter(PANDA, 30);
    EXPECT_EQ(first.healthStat, second.healthStat);
    EXPECT_EQ(first.speedStat, second.speedStat);
    EXPECT_EQ(first.critStat, second.critStat);
    // The factor is drawn anew on each load, so two creatures of one species and level can differ
    // in attack while their other stats agree.
    EXPECT_NE(first.xRandDamage, second.xRandDamage);
}

TEST_F(MonsterControllerTest, SkillsOpenWithTheStages) {
    const MonsterDataConfig& row = Tables().GetMonsterDataConfig(HARE);
    // The levels tested are the exact ones where a stage begins: at EvoLevel1 the first skill is
    // already open, and at EvoLevel2 both are.
    for (const auto& [level, first, second] : std::vector<std::tuple<int, bool, bool>>{
             {0, false, false}, {row.EvoLevel1(), true, false}, {row.EvoLevel2(), true, true}}) {
        const MonsterController& hare = Fighter(HARE, level);
        EXPECT_EQ(hare.canUseSkill_1, first) << "level " << level;
        EXPECT_EQ(hare.canUseSkill_2, second) << "level " << level;
    }
}

TEST_F(MonsterControllerTest, TheFirstBattlesOpponentHasTwiceTheHealthAndFiveTimesTheSpeed) {
    // Has to be set before the fighters are created, since their stats are fixed while loading.
    OtherData().firstBattle = true;
    const MonsterController& opponent = Fighter(PANDA, 0, true);
    // The player's own creature loads under the same flag and keeps the plain table values, so the
    // boost depends on the side.
    const MonsterController& starter = Fighter(HARE, 0);
    EXPECT_EQ(opponent.healthStat, 2 * Tables().GetHealthStat(PANDA, 0));
    EXPECT_EQ(opponent.chealth, opponent.healthStat);
    EXPECT_EQ(opponent.speedStat, 5 * Tables().GetSpeedStat(PANDA, 0));
    EXPECT_EQ(starter.healthStat, Tables().GetHealthStat(HARE, 0));
    EXPECT_EQ(starter.speedStat, Tables().GetSpeedStat(HARE, 0));
}

TEST_F(MonsterControllerTest, TheDeveloperSwitchMakesTheFirstUseOfEachSkillFree) {
    // Read during the load, so switching it on after Fighter would come too late for this
    // creature.
    Controller().useSkillFree = true;
    const MonsterController& hare = Fighter(HARE, 40);
    EXPECT_TRUE(hare.freeUseSkill_1);
    EXPECT_TRUE(hare.freeUseSkill_2);
}

TEST_F(MonsterControllerTest, NamesAreRedForAnOpponentAndBlueForThePlayers) {
    const MonsterController& mine = Fighter(HARE, 0);
    const MonsterController& theirs = Fighter(PANDA, 0, true);
    // The name carries its colour as rich text markup, so it can be placed directly in a longer
    // message.
    EXPECT_EQ(mine.GetMonsterNameColor(), "<color=blue>" + mine.MonsterName + "</color>");
    EXPECT_EQ(theirs.GetMonsterNameColor(), "<color=red>" + theirs.MonsterName + "</color>");
}

TEST_F(MonsterControllerTest, AResetClearsTheBattleButKeepsStatsAndBags) {
    MonsterController& hare = Fighter(HARE, 10);
    // Every field from here on is moved away from its resting value, so that the checks after the
    // reset can tell a cleared field from one that was never touched.
    hare.attackedCount = 3;
    hare.isBerserk = true;
    hare.canAction = false;
    hare.atkQueue = {0, 1};
    hare.listCanTakeDamage.Add(nullptr, [](const IDamageSource&) { return false; });
    hare.AddAffection(std::make_shared<AttackAffection>(&hare, &hare, AffectionSourceType::Damage, 0, 1, false, false));
    hare.dodgeBag.refused = 2;
    hare.SetDodge(20);
    // Copied after SetDodge, so that it holds the bag as the reset finds it.
    const ChanceBag bag = hare.dodgeBag;
    // A value below the full stat, to show that the reset does not heal.
    const float health = hare.chealth = 7;
    hare.ResetMonsterData();
    EXPECT_EQ(hare.attackedCount, 0);
    EXPECT_FALSE(hare.isBerserk);
    EXPECT_TRUE(hare.canAction);
    EXPECT_TRUE(hare.atkQueue.empty());
    EXPECT_TRUE(hare.listCanTakeDamage.IsEmpty());
    EXPECT_TRUE(hare.ListAffection().empty());
    // The bag keeps its size and its place in the draw; just the count of refused draws goes back
    // to zero.
    EXPECT_EQ(hare.dodgeBag.refused, 0);
    EXPECT_EQ(hare.dodgeBag.size, bag.size);
    EXPECT_EQ(hare.dodgeBag.position, bag.position);
    EXPECT_EQ(hare.chealth, health);
}

}  // namespace
}  // namespace vx
