/*
 * Checks what a creature shows on the field: its health bar, level, stage icon, status icons, hit
 * flash, shadow disc and warning sign, along with its bonus speed. Most tests place a fighter
 * through OnField, which loads it and starts its battle, and then read the parts of its canvas or
 * the tint of its model. Anything that moves over time is checked once shortly after the change
 * and again after enough simulated time has passed.
 */
#include "battle/BattleTest.h"
#include "battle/creature/MonsterCanvas.h"
#include "battle/creature/MonsterHealthBar.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/ui/MonsterSkillQueuePanel.h"
#include "core/data/DatasSO.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "engine/canvas/Image.h"
#include "engine/model/ModelRenderer.h"
#include "engine/render/Quality.h"
#include "engine/text/Label.h"

namespace vx {
namespace {

constexpr int PANDA = 10;
constexpr int LEGEND = 22;
constexpr int STATUS = 3;
constexpr int OTHER_STATUS = 4;

class MonsterBodyTest : public BattleTest {
protected:
    MonsterBodyTest() {
        Asset<NewSkillDataSO>& registry = DatasSO::Instance()->newSkillDataSO;
        if (!registry) registry = Asset<NewSkillDataSO>(std::make_shared<NewSkillDataSO>());
        // Gives both ids an entry with an icon, so that status icons can be added to the canvas
        // under them.
        for (const int id : {STATUS, OTHER_STATUS}) {
            auto entry = std::make_shared<UserMonsterPassiveSkillDataRuntime>();
            entry->mainIcon = Asset<Sprite>("ui/icons/attack");
            registry->dictionaryPassiveSkill[id] = Asset<UserMonsterPassiveSkillDataRuntime>(entry);
        }
    }

    // StartBattle follows the load because the canvas is expected to be visible only in battle.
    // The creature stands at the origin, unturned.
    MonsterController& OnField(int species, int level) {
        MonsterController& body = Fighter(species, level);
        body.StartBattle({0, 0, 0}, NO_ROTATION);
        return body;
    }

    static Color Tint(const MonsterController& body) { return body.GetObject().GetInChildren<ModelRenderer>()->tint; }
};

TEST_F(MonsterBodyTest, TheHudShowsHealthLevelAndStage) {
    MonsterController& panda = OnField(PANDA, 12);
    MonsterCanvas& hud = *panda.monsterCanvas;
    EXPECT_TRUE(hud.IsActiveInHierarchy());
    EXPECT_FALSE(panda.warningSign->IsActive());
    // Levels count from 0 inside and from 1 on screen, so 12 reads as 13.
    EXPECT_EQ(hud.levelTxt->Text(), "13");
    // 12.5 of 40 is 0.3125 of the bar. The text drops the half and reads 12.
    hud.SetHealthValue(12.5f, 40);
    Step();
    EXPECT_EQ(hud.healthText->Text(), "12");
    EXPECT_FLOAT_EQ(hud.monsterHealthBar->fillBar->FillAmount(), 0.3125f);
    // The front bar jumps at once while the shadow bar is still full; it catches up within the
    // next second.
    EXPECT_FLOAT_EQ(hud.monsterHealthBar->shadowBar->FillAmount(), 1);
    RunFor(1);
    EXPECT_FLOAT_EQ(hud.monsterHealthBar->shadowBar->FillAmount(), 0.3125f);
}

TEST_F(MonsterBodyTest, OnlyTheLegendIconShowsForALegendaryCreature) {
    // An ordinary creature at level 0 shows icon 0, so level 0 here proves that the species
    // decides and not the level. The higher levels show that the icon does not change later.
    for (const int level : {0, 80, 200}) {
        MonsterCanvas& hud = *OnField(LEGEND, level).monsterCanvas;
        for (int icon = 0; icon < 4; ++icon) EXPECT_EQ(hud.levelIcons[icon]->IsActive(), icon == 3) << level;
    }
    MonsterCanvas& ordinary = *OnField(PANDA, 0).monsterCanvas;
    EXPECT_TRUE(ordinary.levelIcons[0]->IsActive());
    EXPECT_FALSE(ordinary.levelIcons[3]->IsActive());
}

TEST_F(MonsterBodyTest, StatusIconsCountDownAndLeaveAtZero) {
    MonsterCanvas& hud = *OnField(PANDA, 0).monsterCanvas;
    // One STATUS icon and four OTHER_STATUS icons are asked for, but the row holds four, so the
    // last is dropped.
    for (int icon = 0; icon < 5; ++icon) hud.AddSkill(icon == 0 ? STATUS : OTHER_STATUS, 2);
    EXPECT_EQ(hud.skills.size(), 4u);
    // An id without an icon gives false and leaves the row as it is.
    EXPECT_FALSE(hud.UseSkill(99));
    EXPECT_TRUE(hud.UseSkill(STATUS));
    EXPECT_EQ(hud.skills.front()->TurnCount, 1);
    // The count goes from 2 to 1 and now to 0. The call that reaches zero still returns true and
    // takes the icon away, leaving three.
    EXPECT_TRUE(hud.UseSkill(STATUS));
    EXPECT_EQ(hud.skills.size(), 3u);
    EXPECT_FALSE(hud.UseSkill(STATUS));
    // Adding with no turns left gives nothing to use, and after the removal the three other icons
    // are still there.
    hud.AddSkill(STATUS, 0);
    EXPECT_FALSE(hud.UseSkill(STATUS));
    hud.RemoveSkill(STATUS);
    EXPECT_EQ(hud.skills.size(), 3u);
    hud.ClearAllSkill();
    EXPECT_TRUE(hud.skills.empty());
}

TEST_F(MonsterBodyTest, AResetTakesTheStatusIconsAway) {
    MonsterController& panda = OnField(PANDA, 0);
    panda.monsterCanvas->AddSkill(STATUS, 2);
    panda.ResetMonsterData();
    EXPECT_TRUE(panda.monsterCanvas->skills.empty());
}

TEST_F(MonsterBodyTest, HitsCloseTogetherFlashOnceAndTheTintEndsWhite) {
    MonsterController& panda = OnField(PANDA, 0);
    MonsterController& hare = Fighter(2, 0, true);
    // Builds a new record for each hit and goes through TakeDamage, the full path of a hit, where
    // other tests call GetDamage directly.
    const auto hit = [&] {
        panda.TakeDamage(
            std::make_shared<AttackAffection>(&hare, &panda, AffectionSourceType::Damage, 0, 1, false, false));
    };
    hit();
    Step();
    EXPECT_TRUE(panda.IsOnRim());
    // A red value of 2 is brighter than white, which is how the flash shows on the tint.
    EXPECT_EQ(Tint(panda).r, 2);
    RunFor(0.2);
    hit();
    // The second would still be flashing now; the first has ended.
    RunFor(0.3);
    EXPECT_FALSE(panda.IsOnRim());
    EXPECT_EQ(Tint(panda), WHITE);
}

TEST_F(MonsterBodyTest, LeavingBattleModeEndsAFlash) {
    MonsterController& panda = OnField(PANDA, 0);
    panda.GetDamage(1, 1, false);
    // One frame lets the flash begin; EndBattle then has to stop it early and not wait for it to
    // run out.
    Step();
    panda.EndBattle();
    EXPECT_FALSE(panda.IsOnRim());
    EXPECT_FALSE(panda.monsterCanvas->IsActive());
}

TEST_F(MonsterBodyTest, TheShadowDiscGivesWayToRealShadowsAtTheHighestQuality) {
    MonsterController& panda = OnField(PANDA, 0);
    // The level changes while the creature is already on the field, so the disc has to follow the
    // setting without a new StartBattle.
    Quality::SetLevel(Quality::HIGHEST);
    EXPECT_FALSE(panda.blobShadow->IsActive());
    Quality::SetLevel(2);
    EXPECT_TRUE(panda.blobShadow->IsActive());
}

TEST_F(MonsterBodyTest, ABoostedJumpDoublesTheBonusSpeedForHalfASecond) {
    MonsterController& panda = Fighter(PANDA, 0);
    panda.SetBonusSpeed(1.5f);
    panda.DoJumpBooster(0.5f);
    // The bonus of 1.5 doubles to 3. It still holds after 0.4 seconds and is back to 1.5 by 0.6,
    // which brackets the half second.
    EXPECT_EQ(panda.bonusSpeed, 3);
    RunFor(0.4);
    EXPECT_EQ(panda.bonusSpeed, 3);
    RunFor(0.2);
    EXPECT_EQ(panda.bonusSpeed, 1.5f);
}

TEST_F(MonsterBodyTest, FollowingAndPreviewsHideTheHudAndTheSign) {
    MonsterController& panda = OnField(PANDA, 0);
    panda.ShowWarningSign();
    panda.StartFollow();
    EXPECT_FALSE(panda.monsterCanvas->IsActive());
    EXPECT_FALSE(panda.warningSign->IsActive());
    // The canvas is shown again first, so that hiding it can be credited to SetView and not to the
    // earlier StartFollow.
    panda.ShowMonsterCanvas();
    panda.SetView({1, 0, 1});
    EXPECT_FALSE(panda.monsterCanvas->IsActive());
    EXPECT_THAT(panda.Position(), IsNear(Vec3(1, 0, 1)));
}

}  // namespace
}  // namespace vx
