/*
 * Drives status effects on one monster, applied by another, and checks what the holder may do
 * while they last and what is left when they end. Each test puts up a hare as source and a panda
 * as holder, calls Apply, then moves the panda's statuses on with Tick and reads its fields. Turns
 * run down one per matching tick and the status ends at the tick after the last, so n turns need n
 * + 1 ticks. The tests count their ticks by that rule.
 */
#include "battle/creature/MonsterCanvas.h"
#include "battle/skills/MonsterStatus.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/skills/SkillTest.h"
#include "battle/ui/MonsterSkillQueuePanel.h"
#include "core/data/DataConfigManager.h"

namespace vx {
namespace {

class StatusesTest : public SkillTest {
protected:
    /// Applies a status of the game's database from `source`.
    static void Apply(MonsterController& holder, MonsterController& source, int status, int turns, int time,
                      float value = 1) {
        // A `time` of 0 also turns on the flag passed before it, so one argument sets both.
        holder.OnApplyStatus(&source, status, value, turns, time == 0, time);
    }
};

TEST_F(StatusesTest, AStunSkipsTheNextTurnAndEndsAtTheOneAfter) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    Apply(panda, hare, STUN, 1, 1);
    EXPECT_FALSE(panda.canAction);
    // A tick with other arguments than the status was applied with must not use up its turn. If it
    // did, the stun would already end at the next tick.
    Tick(panda, false, 0);
    Tick(panda, true, 1);
    EXPECT_FALSE(panda.canAction);
    ASSERT_EQ(panda.listMonsterStatus.size(), 1u);
    Tick(panda, true, 1);
    EXPECT_TRUE(panda.canAction);
    EXPECT_TRUE(panda.listMonsterStatus.empty());
}

TEST_F(StatusesTest, EachBlockingStatusRefusesOthersAndIsUndoneWhenItEnds) {
    struct Case {
        int status;
        const char* name;
    };
    const Case cases[] = {{STUN, "stun"},       {SHIELD, "shield"},  {TAUNT, "taunt"},
                          {BERSERK, "berserk"}, {GO_FIRST, "first"}, {GO_LAST, "last"},
                          {DISARM, "disarm"},   {BLIGHT, "blight"},  {PINNED, "pinned"}};
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    // One hit serves as the probe for both the shield and the attack filter in every round.
    const auto hit = Hit(hare, panda);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(panda, hare, c.status, 0, 1);
        ASSERT_EQ(panda.listMonsterStatus.size(), 1u);
        // While any of these statuses stands, a further one is refused, so the list stays at one
        // entry.
        Apply(panda, hare, ATTACK_UP, 2, 1, 10);
        EXPECT_EQ(panda.listMonsterStatus.size(), 1u);
        // Five restrictions are read together, so a status that sets one of them by mistake is
        // caught too. Taunt, first, last and blight must leave all five off.
        const bool held[] = {!panda.canAction, !panda.CanTakeDamage(*hit), panda.isBerserk,
                             !panda.listCanAttack.Allows(*hit), !panda.canSwitchIn};
        EXPECT_EQ(held[0], c.status == STUN);
        EXPECT_EQ(held[1], c.status == SHIELD);
        EXPECT_EQ(held[2], c.status == BERSERK);
        EXPECT_EQ(held[3], c.status == DISARM);
        EXPECT_EQ(held[4], c.status == PINNED);
        // With no turns left it ends at its first tick.
        Tick(panda, true, 1);
        EXPECT_TRUE(panda.listMonsterStatus.empty());
        EXPECT_TRUE(panda.canAction && panda.CanTakeDamage(*hit) && !panda.isBerserk && panda.canSwitchIn);
        EXPECT_TRUE(panda.listCanAttack.Allows(*hit));
        // The same rise is now accepted, which shows that the refusal ended with the status.
        Apply(panda, hare, ATTACK_UP, 2, 1, 10);
        EXPECT_EQ(panda.listMonsterStatus.size(), 1u);
        // Clears the accepted attack rise. Otherwise the next round would not start from an empty
        // list.
        panda.ResetMonsterData();
    }
}

TEST_F(StatusesTest, AHealthRiseActsAtEachTickAndTheEndRestoresTheTables) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    const float table = panda.healthStat;
    // Starting 10 below full tells a rise of the current health from a refill: both values grow by
    // the same amount and the gap of 10 stays.
    panda.chealth = table - 10;
    Apply(panda, hare, HEALTH_UP, 2, 1, 20);
    EXPECT_EQ(panda.healthStat, table);
    Tick(panda, true, 1);
    // A table value of 100 becomes 120 at the first tick and 144 at the second, because each rise
    // is taken from the value already raised.
    const float once = table + std::nearbyint(table * 20 / 100);
    EXPECT_EQ(panda.healthStat, once);
    EXPECT_EQ(panda.chealth, table - 10 + (once - table));
    Tick(panda, true, 1);
    EXPECT_EQ(panda.healthStat, once + std::nearbyint(once * 20 / 100));
    Tick(panda, true, 1);
    // The third tick ends the status. The current health, by then above the table's value, comes
    // down to it as well.
    EXPECT_EQ(panda.healthStat, table);
    EXPECT_EQ(panda.chealth, table);
}

TEST_F(StatusesTest, TheEndOfADodgeChangeRestoresWhatTheSpeedGives) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const auto rateAt = [&](float speed) {
        return tables.GetDodgeRate(panda.id, panda.level, panda.healthStat, speed);
    };
    const float before = rateAt(panda.speedStat);
    Apply(panda, hare, DODGE_CHANCE, 0, 1, 2);
    // The bag holds 100 divided by the rate, cut to a whole number: a rate of 25 gives 4 and 16.6
    // gives 6.
    EXPECT_EQ(panda.dodgeBag.size, static_cast<int>(100 / DataConfigManager::GetCritAndDodgeLevel(2, before)));
    // Speed changes while the status holds, so putting back the old bag size and working it out
    // anew give different results.
    panda.speedStat *= 1.6f;
    Tick(panda, true, 1);
    // Guards the test itself: with an unchanged rate the last check would prove nothing.
    EXPECT_NE(rateAt(panda.speedStat), before);
    EXPECT_EQ(panda.dodgeBag.size, static_cast<int>(100 / rateAt(panda.speedStat)));
}

TEST_F(StatusesTest, TheStatusRowShowsEachIconWithItsTurnsAndABlightShowsNone) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    const auto icons = [&] {
        std::vector<std::pair<int, int>> shown;
        for (const Ref<MonsterSkillQueuePanel>& icon : panda.monsterCanvas->skills) {
            if (icon) shown.emplace_back(icon->ID, icon->TurnCount);
        }
        return shown;
    };
    ASSERT_TRUE(panda.monsterCanvas);
    Apply(panda, hare, BLIGHT, 1, 1);
    EXPECT_TRUE(icons().empty());
    // A blight of one turn needs two ticks to go, and until then the stun below would be refused.
    Tick(panda, true, 1);
    Tick(panda, true, 1);
    // A stun shows its own entry; a stat change the entry of its stat and direction.
    Apply(panda, hare, STUN, 2, 1);
    EXPECT_THAT(icons(), testing::ElementsAre(std::pair(NewSkillDataSO::FORBID_TURN, 2)));
    Tick(panda, true, 1);
    EXPECT_THAT(icons(), testing::ElementsAre(std::pair(NewSkillDataSO::FORBID_TURN, 1)));
    Tick(panda, true, 1);
    Tick(panda, true, 1);
    EXPECT_TRUE(icons().empty());
    Apply(panda, hare, HEALTH_UP, 3, 1, 10);
    EXPECT_THAT(icons(), testing::ElementsAre(std::pair(NewSkillDataSO::HP_UP, 3)));
}

TEST_F(StatusesTest, AShieldRefusesTheDamageItsFilterAccepts) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    Apply(panda, hare, SHIELD, 1, 0);
    const float health = panda.chealth;
    panda.TakeDamage(
        std::make_shared<AttackAffection>(&hare, &panda, AffectionSourceType::Damage, 0, 10, false, false));
    EXPECT_EQ(panda.chealth, health);
    // The hit must not stay behind as an affection either.
    EXPECT_TRUE(panda.ListAffection().empty());
}

}  // namespace
}  // namespace vx
