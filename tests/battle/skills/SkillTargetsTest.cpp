/*
 * Checks who is aimed at: attacks redirected by a taunt, the spot where a normal attack stops, and
 * the selectors that conditions and functions use. Most of the selector cases depend on the
 * records that Hit writes into both creatures, and there the latest suitable record decides. That
 * makes the order of the hits part of each case, so moving one changes what later lines should
 * expect.
 */
#include "battle/skills/AttackPerforms.h"
#include "battle/skills/BaseSkillTargetSO.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/skills/SkillTest.h"

namespace vx {
namespace {

class SkillTargetsTest : public SkillTest {
protected:
    // Looks at the field from the owner's position and builds both sides anew on each call, so a
    // creature that has left is gone from the next answer. An empty optional means that the
    // selector found none, which differs from an empty array: ALLY without a partner gives the
    // latter.
    static std::optional<MonsterArray> ForFunction(int selector, MonsterController& owner) {
        const MonsterArray own = ToMonsterArray(&owner.OwnSide());
        const MonsterArray other = ToMonsterArray(&owner.OtherSide());
        return Skills().GetTarget(selector).GetTargetsForFunction(owner, own, other);
    }
    static std::optional<MonsterArray> ForCondition(int selector, MonsterController& owner) {
        const MonsterArray own = ToMonsterArray(&owner.OwnSide());
        const MonsterArray other = ToMonsterArray(&owner.OtherSide());
        return Skills().GetTarget(selector).GetTargetsForCondition(owner, own, other);
    }
};

TEST_F(SkillTargetsTest, ATauntSendsAnAttackToThePartnerAndTwoTauntsSendItBack) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    // The taunt protects its holder. An attack on the panda goes to its partner, and with no
    // partner standing it stays where it was.
    panda.OnApplyStatus(&hare, TAUNT, 1, 2, false, 1);
    AttackAffection alone(&hare, &panda, AffectionSourceType::Damage, 0, 5, false, false);
    EXPECT_EQ(RedirectByTaunt(alone), &panda);

    MonsterController& partner = Standing(AXOLOTL, true);
    AttackAffection once(&hare, &panda, AffectionSourceType::Damage, 0, 5, false, false);
    EXPECT_EQ(RedirectByTaunt(once), &partner);
    // The record itself is changed too, so what reads the target from it later sees the partner.
    EXPECT_EQ(once.targetAffection.Get(), &partner);

    // The partner's taunt comes second in its list, so the walk reaches it after the holder's and turns back.
    partner.OnApplyStatus(&hare, ATTACK_UP, 10, 2, false, 1);
    partner.OnApplyStatus(&hare, TAUNT, 1, 2, false, 1);
    AttackAffection twice(&hare, &panda, AffectionSourceType::Damage, 0, 5, false, false);
    EXPECT_EQ(RedirectByTaunt(twice), &panda);
    AttackAffection atPartner(&hare, &partner, AffectionSourceType::Damage, 0, 5, false, false);
    EXPECT_EQ(RedirectByTaunt(atPartner), &panda);
}

TEST_F(SkillTargetsTest, ABerserkStrikeOnAnAllyStandsBesideIt) {
    MonsterController& hare = Standing(HARE);
    MonsterController& partner = Standing(AXOLOTL);
    MonsterController& panda = Standing(PANDA, true);
    hare.GetObject().SetPosition({2, 0, 3});
    partner.GetObject().SetPosition({1, 0, 3});
    panda.GetObject().SetPosition({1, 0, 1});
    panda.GetObject().SetForward({0, 0, 1});
    NormalAttackPerformSO perform;
    AttackAffection atPanda(&hare, &panda, AffectionSourceType::Damage, 0, 5, false, false);
    perform.OnPerformAttack(hare, atPanda);
    RunFor(0.4);
    // The panda faces along z, so the hare stops attackDistance ahead of it at z = 1 +
    // attackDistance.
    EXPECT_THAT(hare.GetObject().Position(), IsNear(Vec3(1, 0, 1 + hare.attackDistance)));

    // The first strike has moved the hare, so it has to be put back before the second.
    hare.GetObject().SetPosition({2, 0, 3});
    hare.isBerserk = true;
    AttackAffection atPartner(&hare, &partner, AffectionSourceType::Damage, 0, 5, false, false);
    perform.OnPerformAttack(hare, atPartner);
    RunFor(0.4);
    // Beside an ally the offset runs along x towards the attacker. The hare came from x = 2 and
    // the partner stands at 1, so it stops at 1 + attackDistance.
    EXPECT_THAT(hare.GetObject().Position(), IsNear(Vec3(1 + hare.attackDistance, 0, 3)));
}

TEST_F(SkillTargetsTest, SelectorsFollowSidesAndRecords) {
    MonsterController& hare = Standing(HARE);
    MonsterController& panda = Standing(PANDA, true);
    EXPECT_TRUE(ForCondition(ALLY, hare)->empty());
    EXPECT_TRUE(ForFunction(ALLY, hare)->empty());
    EXPECT_FALSE(ForFunction(STRUCK, hare));
    EXPECT_FALSE(ForFunction(STRIKER, hare));
    EXPECT_FALSE(ForFunction(ALLIES_FOE, hare));
    // For a condition, the selectors that go by records answer with the owner or its side even
    // when nothing has been struck yet.
    EXPECT_THAT(*ForCondition(STRIKER, hare), testing::ElementsAre(&hare));
    EXPECT_THAT(*ForFunction(FOES, hare), testing::ElementsAre(&panda));
    EXPECT_THAT(*ForFunction(SELF, hare), testing::ElementsAre(&hare));

    MonsterController& partner = Standing(AXOLOTL);
    MonsterController& other = Standing(HARE, true);
    EXPECT_THAT(*ForCondition(SIDE, hare), testing::ElementsAre(&hare, &partner));
    EXPECT_THAT(*ForCondition(ALLIES_FOE, hare), testing::ElementsAre(&hare, &partner));
    EXPECT_THAT(*ForFunction(ALLY, hare), testing::ElementsAre(&partner));
    Hit(partner, panda);
    Hit(partner, other);
    // A strike on its own side is no candidate.
    Hit(partner, hare);
    EXPECT_THAT(*ForFunction(ALLIES_FOE, hare), testing::ElementsAre(&other));
    Hit(hare, panda);
    // The partner's blow on the hare comes after the hare's own strike on the panda and must not
    // hide it.
    Hit(partner, hare);
    EXPECT_THAT(*ForFunction(STRUCK, hare), testing::ElementsAre(&panda));
    Hit(other, hare);
    // Again an ally's blow is the latest one, and the foe before it is still the striker.
    Hit(partner, hare);
    EXPECT_THAT(*ForFunction(STRIKER, hare), testing::ElementsAre(&other));

    // A foe that has left the field is no longer struck back at, nor chosen as the one the partner struck.
    std::erase(Controller().allSelectedEnemyMonster, Ref<MonsterController>(&other));
    EXPECT_FALSE(ForFunction(STRIKER, hare));
    EXPECT_THAT(*ForFunction(ALLIES_FOE, hare), testing::ElementsAre(&panda));
}

}  // namespace
}  // namespace vx
