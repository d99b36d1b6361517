/*
 * Asks passive-skill conditions and their damage and type filters for yes-or-no answers about
 * creatures put on the field by hand. No battle is played: the tests add attack records, change
 * health, counters and turn fields directly, then ask again to see which change flips the answer.
 * Record conditions read what is stored on the creature asked about and pass it through a damage
 * filter, whose number comes in among the floats. Order matters within a test, since records pile
 * up and some answers change the creature they are asked about.
 */
#include "battle/skills/DamageFilters.h"
#include "battle/skills/MonsterTypeFilters.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/skills/PassiveConditions.h"
#include "battle/skills/SkillTest.h"
#include "battle/turns/TurnBasedManager.h"

namespace vx {
namespace {

class PassiveConditionsTest : public SkillTest {
protected:
    // Asks about a single target. The floats mean something different to each condition: a filter
    // number, a percentage, a count or a status.
    static bool Ask(int condition, MonsterController& target, std::vector<float> floats = {}) {
        const std::array<MonsterController*, 1> targets{&target};
        return Skills().GetCondition(condition).IsQualifyCondition(targets, Ints({SELF}, std::move(floats)));
    }
};

TEST_F(PassiveConditionsTest, RecordConditionsLookForAttacksOfTheRightSide) {
    // The first three number conditions, while CRITS numbers a damage filter that is handed to a
    // condition as a float.
    constexpr int DEALT = 5, DODGED = 6, BEFORE_ACTING = 8, CRITS = 1;
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    const float all = ALL_ATTACKS, crits = CRITS;
    EXPECT_FALSE(Ask(GET_DAMAGE, panda, {all}));
    // Records of skills, heals, health and statuses never count as attacks.
    for (const auto type : {AffectionSourceType::Damage, AffectionSourceType::Heal, AffectionSourceType::ModifyHealth,
                            AffectionSourceType::ModifyStatus}) {
        panda.AddAffection(std::make_shared<SkillAffection>(&hare, &panda, type, 0, 5.0f));
    }
    // A source type of Damage isn't enough: this record and the skill record above both carry it
    // and are still passed over.
    panda.AddAffection(std::make_shared<StatusAffection>(&hare, &panda, AffectionSourceType::Damage, 0, 5.0f));
    EXPECT_FALSE(Ask(GET_DAMAGE, panda, {all}));

    // The attacker comes first and the struck creature second. The record is kept so that it can
    // be turned into a dodge later in the test.
    const auto hit = Hit(hare, panda);
    EXPECT_TRUE(Ask(GET_DAMAGE, panda, {all}));
    EXPECT_FALSE(Ask(GET_DAMAGE, panda, {crits}));
    // The same hit counts as received for the panda and as dealt for the hare, never the other way
    // round.
    EXPECT_FALSE(Ask(GET_DAMAGE, hare, {all}));
    EXPECT_TRUE(Ask(DEALT, hare, {all}));
    EXPECT_FALSE(Ask(DEALT, panda, {all}));
    EXPECT_FALSE(Ask(DODGED, panda, {all}));
    hit->isDodge = true;
    EXPECT_TRUE(Ask(DODGED, panda, {all}));
    EXPECT_TRUE(Ask(BEFORE_ACTING, panda, {all}));
    // The record is unchanged; having acted is enough to turn this answer to no.
    panda.isActioned = true;
    EXPECT_FALSE(Ask(BEFORE_ACTING, panda, {all}));
    // Once met, it holds for the rest of the battle.
    Hit(panda, hare);
    EXPECT_TRUE(Ask(GET_DAMAGE, panda, {all}));
}

TEST_F(PassiveConditionsTest, CountingHitsAddsEveryRecordAgainAtEachEvaluation) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    Hit(hare, panda);
    const std::vector<float> threeOfAll{3, ALL_ATTACKS};
    // There is one hit on record, yet it is counted again at each question: 1, 2, then 3, which
    // meets the 3 asked for. Asking therefore has a side effect, and one more or one fewer
    // question would change the result.
    EXPECT_FALSE(Ask(GET_X_DAMAGE, panda, threeOfAll));
    EXPECT_FALSE(Ask(GET_X_DAMAGE, panda, threeOfAll));
    EXPECT_TRUE(Ask(GET_X_DAMAGE, panda, threeOfAll));
    EXPECT_EQ(panda.getDamageCount, 3);
}

TEST_F(PassiveConditionsTest, CreatureConditionsAskTheFirstTargetOrAny) {
    constexpr int HP_GREATER = 1, HP_EQUAL = 3, AFTER_X = 4, FIRST = 7, HAS_STATUS = 11, LAST = 12;
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    EXPECT_FALSE(Ask(HP_GREATER, hare, {100}));
    // Half health equals 50 percent and is below 51. The single point added further down must
    // already break the equality.
    hare.chealth = hare.healthStat / 2;
    EXPECT_TRUE(Ask(HP_EQUAL, hare, {50}));
    EXPECT_TRUE(Ask(HP_SMALLER, hare, {51}));
    hare.chealth += 1;
    EXPECT_FALSE(Ask(HP_EQUAL, hare, {50}));

    hare.attackedCount = 2;
    EXPECT_FALSE(Ask(AFTER_X, hare, {3}));
    hare.attackedCount = 3;
    EXPECT_TRUE(Ask(AFTER_X, hare, {3}));

    // The status number arrives as a float and its fraction is dropped. Rounding 0.9 up would look
    // for the next status instead of the stun.
    EXPECT_FALSE(Ask(HAS_STATUS, panda, {STUN + 0.9f}));
    panda.OnApplyStatus(&hare, STUN, 1, 1, false, 1);
    EXPECT_TRUE(Ask(HAS_STATUS, panda, {STUN + 0.9f}));

    auto& turns = *BattleNS::TurnBasedManager::Instance();
    // Set by hand, as no round is run here to decide who attacks first and last.
    turns.firstMonsterAttack = &panda;
    turns.lastMonsterAttack = &hare;
    EXPECT_TRUE(Ask(FIRST, panda));
    EXPECT_FALSE(Ask(FIRST, hare));
    EXPECT_TRUE(Ask(LAST, hare));
    const std::array<MonsterController*, 0> none{};
    // With no targets there is no first creature to look at, so these conditions must answer no
    // instead of reading one. Two floats are passed because some of them take two.
    for (const int condition : {ALWAYS + 1, HP_EQUAL, AFTER_X, FIRST, HAS_STATUS, LAST, GET_DAMAGE}) {
        EXPECT_FALSE(Skills().GetCondition(condition).IsQualifyCondition(none, Ints({SELF}, {0, 0}))) << condition;
    }
}

TEST_F(PassiveConditionsTest, FiltersAcceptByTheRecordsAnswers) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    // Ten is more than the plain hit's 5 and equal to the critical hit's 10, so the two records
    // differ in their share of the health left as well as in the critical flag.
    panda.chealth = 10;
    const AttackAffection plain(&hare, &panda, AffectionSourceType::Damage, 0, 5, false, false);
    const AttackAffection crit(&hare, &panda, AffectionSourceType::Damage, 0, 10, true, false);
    const StatusAffection status(&hare, &panda, AffectionSourceType::Damage, 0, 5);
    struct Case {
        int filter;
        bool plain, crit, status, none;
    };
    // Each row holds a filter number and its answers for the plain hit, the critical hit, the
    // status record and no record at all. Filter 0 alone accepts a missing record.
    const Case cases[] = {{0, true, true, true, true},     {1, false, true, false, false},
                          {2, true, true, true, false},    {3, false, true, false, false},
                          {4, false, false, false, false}, {5, false, false, true, false}};
    for (const Case& c : cases) {
        BaseDamageSO& filter = Skills().GetDamage(c.filter);
        EXPECT_EQ(filter.IsDamageQualify(&plain), c.plain) << c.filter;
        EXPECT_EQ(filter.IsDamageQualify(&crit), c.crit) << c.filter;
        EXPECT_EQ(filter.IsDamageQualify(&status), c.status) << c.filter;
        EXPECT_EQ(filter.IsDamageQualify(nullptr), c.none) << c.filter;
    }
}

TEST_F(PassiveConditionsTest, TypeFiltersLookAtElementsAndPartners) {
    constexpr int TYPE_ALLY = 0, TYPE_STRUCK_KIN = 1, TYPE_WARM = 2;
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    EXPECT_TRUE(Skills().GetMonsterType(TYPE_WARM).IsMonsterTypeQualify(hare));
    EXPECT_FALSE(Skills().GetMonsterType(TYPE_ALLY).IsMonsterTypeQualify(hare));
    // A second hare on the same side is what turns the ally answer to yes.
    Standing(HARE);
    EXPECT_TRUE(Skills().GetMonsterType(TYPE_ALLY).IsMonsterTypeQualify(hare));

    EXPECT_FALSE(Skills().GetMonsterType(TYPE_STRUCK_KIN).IsMonsterTypeQualify(panda));
    MonsterController& kin = Standing(PANDA);
    // The kin stands on the other side, so this is an ordinary strike at a foe of the same
    // species.
    Hit(panda, kin);
    EXPECT_TRUE(Skills().GetMonsterType(TYPE_STRUCK_KIN).IsMonsterTypeQualify(panda));
    // A later strike on a different species turns the answer back to no; the earlier one is no
    // longer enough.
    Hit(panda, hare);
    EXPECT_FALSE(Skills().GetMonsterType(TYPE_STRUCK_KIN).IsMonsterTypeQualify(panda));
    // Here the float picks a type filter, so the condition gives the answer that filter gave
    // above.
    EXPECT_TRUE(Ask(13, hare, {TYPE_WARM}));
}

}  // namespace
}  // namespace vx
