/*
 * Drives the card-picking screen from the versus panel to the start of a battle and checks it
 * through its cards, labels, buttons and the event log. The tests prepare the save data or battle
 * state they need, open the screen, let time run until the picker is showing, then call its
 * select, unselect and click methods directly. A card takes time to move between the grid and the
 * team, so the Select helper waits after a pick. Tests that call SelectCard themselves skip that
 * wait to catch the panel with a card still moving.
 */
#include <fstream>

#include "battle/BattleScreenTest.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/state/BattleState.h"
#include "battle/ui/MonsterCardPickup.h"
#include "battle/ui/PickupPanel.h"
#include "battle/ui/VersusPanel.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "core/services/Util.h"
#include "engine/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Label.h"
#include "ui/home/TutBase.h"

namespace vx {
namespace {

class PickupPanelTest : public BattleScreenTest {
protected:
    static ZKR::PickupPanel& Pick() { return *Screen().pickupPanel; }

    // Three seconds outlast the versus panel, which the first test finds still showing at 2.6 and
    // gone at 3.0.
    void OpenPick() {
        Open();
        RunFor(3);
        ASSERT_TRUE(Pick().IsActiveInHierarchy());
    }
    // The index is a place in the grid as it stands now, not a fixed creature. The half second
    // lets the move finish, since the panel ignores picks until then.
    void Select(int gridCard) {
        Pick().SelectCard(*Pick().monsterCards.at(gridCard));
        RunFor(0.5);
    }
    // Counts lines that contain the name, so a prefix matches whatever follows it and a name found
    // twice in one line adds one. If the file can't be opened, the result is 0.
    int Events(std::string_view name) const {
        std::ifstream file(platform->dataFolder / "events.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.find(name) != std::string::npos;
        return count;
    }
    // Empty slots become -1, so one comparison checks the order of the team and that it has no
    // holes.
    static std::vector<int> Team() {
        std::vector<int> ids;
        for (const auto& card : Pick().playerCards) ids.push_back(card->CanFill() ? -1 : card->uniqueId);
        return ids;
    }
};

TEST_F(PickupPanelTest, TheVersusKeepsItsRealTimeAtAnySpeedAndHandsOverToTheOpponentsRoster) {
    // A timer that followed this scale would run out in half the time, and the panel would be gone
    // before the check at 2.6.
    Time::SetScale(2);
    Open();
    RunFor(2.6);
    EXPECT_TRUE(Screen().versusPanel->IsActiveInHierarchy());
    EXPECT_EQ(Screen().versusPanel->cName, "Mira");
    RunFor(0.4);
    EXPECT_FALSE(Screen().versusPanel->IsActiveInHierarchy());
    ASSERT_TRUE(Pick().IsActiveInHierarchy());

    const auto& opponents = Pick().opponentCards;
    EXPECT_EQ(opponents[0]->id, 10);
    EXPECT_EQ(opponents[1]->id, 16);
    for (int slot = 2; slot < 6; ++slot) EXPECT_TRUE(opponents[slot]->CanFill()) << slot;
    EXPECT_EQ(Pick().enemyNameTxt->Text(), "Mira <color=green>(2/6)</color>");
    EXPECT_EQ(Pick().runBtn->IsActive(), State().canRun);
}

TEST_F(PickupPanelTest, TheFirstBattleShowsTheOpponentsDoubledHealthAndPointsAtTheFirstCard) {
    OtherData().firstBattle = true;
    OpenPick();
    // The cast drops the fraction before the doubling: a stat of 45.7 would show as 90, not 91.
    const int health = static_cast<int>(DataConfigManager::Instance()->GetHealthStat(10, 4));
    EXPECT_EQ(Pick().opponentCards[0]->healthStatText->Text(), "<sprite=0>" + Util::ConvertToString(2.0 * health));
    EXPECT_EQ(Gui().tutBase->targetButton.Get(), &Pick().monsterCards.front()->Btn());
}

TEST_F(PickupPanelTest, PicksStayPackedInTheirOrderAndTheReadyButtonNeedsOne) {
    // Six additions bring the collection to seven, which leaves five of the twelve grid cards
    // empty.
    for (int more = 0; more < 6; ++more) UserData().AddMonster(2 + more, 3, false);
    OpenPick();
    const auto& grid = Pick().monsterCards;
    ASSERT_EQ(grid.size(), 12u);
    std::vector<int> collection;
    for (int card = 0; card < 7; ++card) collection.push_back(grid[card]->uniqueId);
    EXPECT_FALSE(Pick().readyBtn->IsInteractable());

    // The grid closes up after a pick, so taking place 0 three times takes the first three
    // creatures in order.
    for (int pick = 0; pick < 3; ++pick) Select(0);
    EXPECT_EQ(Team(), (std::vector{collection[0], collection[1], collection[2], -1, -1, -1}));
    EXPECT_TRUE(Pick().readyBtn->IsInteractable());
    EXPECT_EQ(Pick().monsterText->Text(), "<color=green>(4/7)</color>");

    // Removing the first member shifts the others left, and the creature returns to the front of
    // the grid, not to its end.
    Pick().UnselectCard(*Pick().playerCards[0]);
    RunFor(0.5);
    EXPECT_EQ(Team(), (std::vector{collection[1], collection[2], -1, -1, -1, -1}));
    EXPECT_EQ(grid.front()->uniqueId, collection[0]);
    EXPECT_FALSE(grid.front()->CanFill());

    // Two members plus four picks fill all six slots. The seventh creature must then stay in the
    // grid, and the refused pick must not leave the panel locked.
    for (int pick = 0; pick < 4; ++pick) Select(0);
    const auto team = Team();
    EXPECT_EQ(std::ranges::count(team, -1), 0);
    const int left = Pick().monsterCards.front()->uniqueId;
    Select(0);
    EXPECT_EQ(Team(), team);
    EXPECT_EQ(Pick().monsterCards.front()->uniqueId, left);
    EXPECT_TRUE(Pick().canAction);

    // Slot 0 is refilled from the right after each removal, so it stays empty only once the whole
    // team is gone.
    while (!Pick().playerCards[0]->CanFill()) {
        Pick().UnselectCard(*Pick().playerCards[0]);
        RunFor(0.5);
    }
    EXPECT_FALSE(Pick().readyBtn->IsInteractable());
}

TEST_F(PickupPanelTest, AMoveInFlightIgnoresFurtherTouches) {
    UserData().AddMonster(2, 3, false);
    OpenPick();
    Pick().SelectCard(*Pick().monsterCards[0]);
    // No time has run since the first pick, so this one arrives while that card is still moving.
    Pick().SelectCard(*Pick().monsterCards[1]);
    RunFor(0.5);
    EXPECT_EQ(Pick().GetPlayerCardCount(), 1);
}

TEST_F(PickupPanelTest, HiddenEnemiesShowBallsExceptInCatchingBattlesAndPlayersAlwaysShowPictures) {
    ASSERT_TRUE(Root().hideMonsterCard);
    OpenPick();
    EXPECT_FALSE(Pick().opponentCards[0]->monsterIcon->IsActive());
    EXPECT_TRUE(Pick().opponentCards[0]->monsterIcon_2->IsActive());
    EXPECT_TRUE(Pick().monsterCards[0]->monsterIcon->IsActive());

    ZKR::GamePlayManager::Instance()->CatchingMode = true;
    // The mode changed after the card was filled, so the card is filled again to choose its
    // picture anew.
    Pick().opponentCards[0]->Init(10, 4, -1);
    EXPECT_TRUE(Pick().opponentCards[0]->monsterIcon->IsActive());
    EXPECT_FALSE(Pick().opponentCards[0]->monsterIcon_2->IsActive());
}

TEST_F(PickupPanelTest, ReadyStartsTheBattleOnceAndNotWhileACardIsFlying) {
    const auto starts = [&] { return Events("Fire_StartBattle_"); };
    UserData().AddMonster(2, 3, false);
    OpenPick();
    // This pick is allowed to finish, so the team isn't empty and the refusal below can only come
    // from the second card in flight.
    Select(0);
    Pick().SelectCard(*Pick().monsterCards[0]);
    Pick().OnClick_Ready();
    EXPECT_EQ(starts(), 0);
    RunFor(0.5);
    Pick().OnClick_Ready();
    Pick().OnClick_Ready();
    EXPECT_EQ(starts(), 1);
    EXPECT_FALSE(Pick().readyBtn->IsInteractable());
}

TEST_F(PickupPanelTest, RunningAwayLeavesOnce) {
    OpenPick();
    Pick().OnClick_RunAway();
    Pick().OnClick_RunAway();
    // The quotes are part of the search, so a longer event name that merely contains the word
    // isn't counted.
    EXPECT_EQ(Events(R"("RunAway")"), 1);
}

}  // namespace
}  // namespace vx
