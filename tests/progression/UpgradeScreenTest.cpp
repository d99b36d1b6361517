/*
 * Plays the upgrade screen inside the gameplay scene: feeding, levelling by ad, evolving,
 * filtering, choosing a follower, the catalogue and the guided evolution lesson. The fixture opens
 * the screen, and tests then press buttons by name or call the panel's click handlers directly,
 * which also reaches handlers whose buttons are hidden. Results are read from the shared user data
 * as well as from the panel's labels and buttons. Several tests change balances or a species row
 * first, and they do so before the panel opens or call its Init again afterwards.
 */
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "progression/catalogue/BagVazuzeCardPanel.h"
#include "progression/catalogue/BagVazuzeDexPanel.h"
#include "progression/upgrade/UpgradeDisplayPanel.h"
#include "progression/upgrade/UpgradeMonsterCard.h"
#include "progression/upgrade/UpgradeMonsterPanel.h"
#include "progression/upgrade/UpgradeScreen.h"
#include "shop/ads/AdsController.h"
#include "shop/offers/UserOfferPopup.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "ui/GameplayTest.h"
#include "ui/home/TutBase.h"

namespace vx {

// What five feeds cost together: four raise the creature from level index 0 to 4, and the fifth
// fills the bar at the gate.
constexpr int FOOD_TO_FIRST_GATE = 45;
// The coin price of the evolution at level index 4, the shown level 5.
constexpr int FIRST_EVOLUTION_COINS = 10;

class UpgradeScreenTest : public GameplayTest {
protected:
    UpgradeScreenTest() {
        Gui().ShowUpgradeScreen();
        // Gives the screen two seconds to come up before a test presses anything on it.
        RunFor(2);
    }
    static UpgradeScreen& Screen() { return *Gui().upgradeScreen; }
    static UpgradeMonsterPanel& Panel() { return *Screen().vornixPanel; }
    static UserMonsterDataRuntime& Starter() { return *UserData().unlockedMonsters.front(); }
    static MonsterDataConfig& Species(int id) {
        // The cast gives write access to the row the game itself reads, so a change made here
        // affects the screen's own lookups too.
        return const_cast<MonsterDataConfig&>(*DataConfigManager::Instance()->FindMonsterDataConfig(id));
    }
    /// Opens the panel of the creature that the list shows first.
    void OpenFirst() {
        Press("monster_card");
        // A failed ASSERT leaves just this helper, not the test that called it, so the test's
        // later checks still run.
        ASSERT_TRUE(Panel().IsActiveInHierarchy());
    }
};

TEST_F(UpgradeScreenTest, EachFeedPaysItsLevelOnceAndTooLittleFoodSpendsNothing) {
    OpenFirst();
    // One short of the 5 food that the first level costs. The call must leave all 4 in place
    // instead of paying part of the level, and the panel offers the ad in place of the feed.
    UserData().AddFood(4, "Test");
    Panel().OnClick_Feedx10();
    EXPECT_EQ(std::tuple(Starter().level, UserData().Food()), std::tuple(0, 4));
    EXPECT_TRUE(Panel().levelUpBtn->IsActive());
    EXPECT_FALSE(Panel().feedx10Btn->IsActive());

    // The 4 left from above are taken off, so the balance becomes 145. The 45 pay for the way to
    // the gate, and the other 100 would show any feed too many.
    UserData().AddFood(FOOD_TO_FIRST_GATE + 100 - 4, "Test");
    for (int tap = 0; tap < 5; ++tap) Press("Feed");
    // At the gate a quick second tap finds nothing left to pay for.
    Panel().OnClick_Feedx10();
    Panel().OnClick_Feedx10();
    EXPECT_EQ(UserData().Food(), 100);
    EXPECT_EQ(Starter().level, 4);
    EXPECT_TRUE(Starter().CanEvo());
    EXPECT_TRUE(UserData().xmasEventData.upgradeVornixCompleted);
    EXPECT_TRUE(Panel().evoBtn->IsActive());
    EXPECT_FALSE(Panel().feedx10Btn->IsActive() || Panel().levelUpBtn->IsActive());
    EXPECT_EQ(Panel().levelTxt->Text(), "5");
}

TEST_F(UpgradeScreenTest, AnEvolutionPaysOnceAndRevealsTheNewFormOnTheStage) {
    // Puts the creature at its gate without feeding it. The level must be set first, since the
    // size of the bar follows from it.
    Starter().level = 4;
    Starter().progress = Starter().MaxProgress();
    UserData().AddCoin(FIRST_EVOLUTION_COINS + 5, "Test");
    OpenFirst();
    Panel().OnClick_Evolute();
    // The second call stands for a double tap. Starting with 15 coins, exactly 10 may go, the
    // level may rise once to 5, and the progress starts again at 0.
    Panel().OnClick_Evolute();
    EXPECT_EQ(std::tuple(Starter().level, Starter().progress, UserData().Coin()), std::tuple(5, 0, 5));
    EXPECT_TRUE(BagData().HasMonsterDex(Starter().id, 1));
    EXPECT_FALSE(OtherData().tutEvo);

    UpgradeDisplayPanel& reveal = *Gui().upgradeDisplayPanel;
    ASSERT_TRUE(reveal.IsActiveInHierarchy());
    RunFor(4);
    // The button to go on must still be hidden after four seconds, while the reveal is playing.
    // Two more seconds bring it up, and Press can use it below.
    EXPECT_FALSE(reveal.nextBtn->IsActive());
    RunFor(2);
    const MonsterDataConfig& species = Species(Starter().id);
    EXPECT_EQ(reveal.titleText->Text(), "Congratulations! Your <color=orange>" + species.names[0] +
                                            "</color> evolved into <color=orange>" + species.names[1] + "</color>!");
    EXPECT_TRUE(reveal.skillImg->GetObject().Parent()->IsActive());
    Press("Next");
    EXPECT_FALSE(reveal.IsActiveInHierarchy());
    EXPECT_EQ(Panel().nameTxt->Text(), species.names[1]);
    // The first evolution takes away one skill lock and leaves the next in place.
    EXPECT_FALSE(Panel().lockSkillImg[0]->IsActive());
    EXPECT_TRUE(Panel().lockSkillImg[1]->IsActive());
}

TEST_F(UpgradeScreenTest, AnAdLevelsOnlyWhileTheTableGoesOnAndStartsTheCooldown) {
    AdsController::Instance()->dontShowForTest = true;
    UserData().currentFoodPackID = 0;
    UserData().hasBuyAppleSale = false;
    OpenFirst();
    Panel().OnClick_LevelUp();
    EXPECT_EQ(Starter().level, 1);
    EXPECT_GT(Scene().timeShowBtnAds, 0);
    EXPECT_TRUE(UserData().xmasEventData.upgradeVornixCompleted);
    EXPECT_EQ(UserData().Food(), 0);
    // Each level by ad offers the food sale, unless the player has bought it today.
    RunFor(1);
    EXPECT_TRUE(Gui().userOfferPopupGroups->userOfferPopups.at(UserOfferPopupGroup::FOOD_OFFER)->IsActiveInHierarchy());
    EXPECT_EQ(UserData().upgradeMonsterAdsCounter, 0);

    // Leaves rows 0 and 1, so the creature at level 1 is on the last one. Both buttons go once
    // Init has read the shorter table, and calling the handler anyway must not raise the level.
    Species(Starter().id).foods.resize(2);
    Panel().Init(UserData().unlockedMonsters.front());
    EXPECT_FALSE(Panel().levelUpBtn->IsActive() || Panel().feedx10Btn->IsActive());
    Panel().OnClick_LevelUp();
    EXPECT_EQ(Starter().level, 1);
}

TEST_F(UpgradeScreenTest, AFeedThatOnlyFillsAGateAtLevelZeroShowsItsStatsAsTheyStand) {
    // Gates are stored as shown levels, so 1 puts the gate at index 0. One feed then fills the bar
    // without raising the level, and the panel must not look for the stats of a level below 0.
    Species(Starter().id).evol1[MonsterDataConfig::GATE_LEVEL] = 1;
    UserData().AddFood(100, "Test");
    OpenFirst();
    Press("Feed");
    EXPECT_EQ(Starter().level, 0);
    EXPECT_TRUE(Starter().CanEvo());
    EXPECT_EQ(Panel().atkTxt->Text(),
              std::to_string(static_cast<int>(DataConfigManager::Instance()->GetAttackStat(Starter().id, 0))));
    EXPECT_FALSE(Panel().atkAddTxt->IsActive());
}

TEST_F(UpgradeScreenTest, FiltersSortAndBrowsingStayWithinTheList) {
    // These four join the starter, which makes the five creatures counted below. The starter still
    // heads the list although two of them have low levels.
    for (const auto& [id, level] : {std::pair(14, 7), std::pair(0, 2), std::pair(16, 30), std::pair(7, 1)}) {
        UserData().AddMonster(id, level, false);
    }
    Press("All");
    ASSERT_EQ(Screen().ListedMonsters().size(), 5U);
    EXPECT_EQ(Screen().ListedMonsters().front()->id, 10);

    Press("Water");
    std::vector<int> water;
    for (const auto& monster : Screen().ListedMonsters()) water.push_back(monster->id);
    // Creature 14 at level 7 comes before 16 at level 30, so a filtered list keeps the order by
    // level.
    EXPECT_THAT(water, testing::ElementsAre(14, 16));
    Press("Ghost");
    EXPECT_TRUE(Screen().ListedMonsters().empty());
    bool ran = false;
    // With no creature to point at, the lesson must still call its continuation, or whatever waits
    // for it would hang. The evolution lesson is started on the same empty list.
    Screen().ShowTutUpgrade([&ran] { ran = true; });
    Screen().ShowTutEvol();
    EXPECT_TRUE(ran);
    Press("All");
    EXPECT_EQ(Screen().ListedMonsters().size(), 5U);

    Press("Water");
    Screen().SelectMonster(0);
    // The list holds 14 and 16. Going left from the first wraps round to 16, and going right from
    // there wraps back to 14.
    Screen().OnClick_SelectLeft();
    EXPECT_EQ(Panel().data->id, 16);
    Screen().OnClick_SelectRight();
    EXPECT_EQ(Panel().data->id, 14);
}

TEST_F(UpgradeScreenTest, TheFollowButtonMakesTheCreatureTheFollower) {
    const int other = UserData().AddMonster(14, 3, false)->uniqueID;
    Press("All");
    // The unevolved starter takes index 0, so the added creature is at index 1. The unique ID is
    // compared because that is what the follower is stored by.
    Screen().SelectMonster(1);
    ASSERT_EQ(Panel().data->uniqueID, other);
    Press("Follow");
    EXPECT_EQ(UserData().currentMonsterFollow, other);
    EXPECT_FALSE(Panel().followBtn->IsActive());
}

TEST_F(UpgradeScreenTest, TheCatalogueCountsRecordedStagesAndOpensOnlyLitCells) {
    OtherData().notifyMonsterDex = true;
    Press("Dex");
    EXPECT_FALSE(OtherData().notifyMonsterDex);
    const int species = static_cast<int>(DataConfigManager::Instance()->MonsterRawDatas().size());
    // The list has three cells for each species whether found or not, while the label counts the
    // recorded stages, here just the starter's first.
    EXPECT_EQ(Screen().GetItemCount(), 3 * species);
    EXPECT_EQ(Screen().quantityTxt->Text(), "1/" + std::to_string(3 * species));

    // The recorded species comes first; its stage 1 is not recorded yet.
    const auto& cells = Screen().vornidexView->Cells();
    BagVazuzeCardPanel& lit = cells.at(0)->Require<BagVazuzeCardPanel>();
    BagVazuzeCardPanel& unlit = cells.at(1)->Require<BagVazuzeCardPanel>();
    EXPECT_EQ(std::tuple(lit.MonsterID, lit.blur, unlit.MonsterID, unlit.blur), std::tuple(10, false, 10, true));
    // The dark cell is clicked first, while the panel is still closed, so an opening by mistake
    // can't hide behind the one that the lit cell causes.
    unlit.OnClick_Select();
    EXPECT_FALSE(Screen().vornidexPanel->IsActive());
    lit.OnClick_Select();
    EXPECT_TRUE(Screen().vornidexPanel->IsActive());
    EXPECT_EQ(Screen().vornidexPanel->nameTxt->Text(), Species(10).names[0] + " <size=40>No.10");

    Press("Back");
    Press("Fire");
    // A filter keeps or drops whole species, so the count stays a multiple of three.
    EXPECT_EQ(Screen().GetItemCount() % 3, 0);
    EXPECT_LT(Screen().GetItemCount(), 3 * species);
}

TEST_F(UpgradeScreenTest, TheEvolutionLessonLeadsTheFirstCreatureThroughItsFeedsToItsGate) {
    TutBase& pointer = *Gui().tutBase;
    UserData().AddFood(FOOD_TO_FIRST_GATE, "Test");
    UserData().AddCoin(FIRST_EVOLUTION_COINS, "Test");
    Press("All");
    Screen().ShowTutEvol();
    ASSERT_TRUE(pointer.targetButton);
    EXPECT_EQ(pointer.targetButton->GetObject().Get<UpgradeMonsterCard>()->Data.get(), &Starter());
    // Each feed points at the next, until the creature stands at its gate and only the evolve button is left.
    for (int tap = 0; tap < 6 && pointer.targetButton.Get() != Panel().evoBtn.Get(); ++tap) {
        pointer.OnClick_ButtonForcus();
        RunFor(1);
    }
    EXPECT_EQ(pointer.targetButton.Get(), Panel().evoBtn.Get());
    // The food given covers the five feeds exactly, so a balance of 0 at level index 4 shows that
    // each was paid once.
    EXPECT_EQ(std::tuple(Starter().level, UserData().Food()), std::tuple(4, 0));
    pointer.OnClick_ButtonForcus();
    EXPECT_EQ(Starter().level, 5);
    EXPECT_EQ(UserData().Coin(), 0);
}

}  // namespace vx
