/*
 * Opens gift boxes with hand-made reward lists and saved counters, then compares the rewards, the
 * player's balances and the counters written back. The counters live in the platform's settings as
 * JSON, one record per box number. The tests choose them so that chance plays no part: either a
 * counter forces an entry, or the last entry wins.
 */
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "ui/GameplayTest.h"
#include "world/creation/CharacterView.h"
#include "world/objects/GiftBoxController.h"

namespace vx {

class GiftBoxTest : public GameplayTest {
protected:
    static GiftBoxController& Box() { return *Scene().characterView->root->GetInChildren<GiftBoxController>(); }
};

TEST_F(GiftBoxTest, PityForcesTheFirstEntriesInOrderAndIsRemembered) {
    platform->settings.SetString("data_pack_0", R"({"GoldCounter": 1, "DiamondCounter": 1, "BallCounter": 0})");
    Gui().ShowOpenBoxScreen(0, false, false, 1);
    // An entry is forced when its counter equals its Max; the counter then returns to 0, while the
    // others grow by 1. From 1, 1, 0 the first opening forces nothing and leaves 2, 2, 1. The
    // second forces entry 0 and leaves 0, 3, 2, so entry 1 has missed its 2 and climbs on to 7.
    Box().items = {{.id = 0, .Max = 2}, {.id = 1, .Max = 2}, {.id = 2, .Max = 3}, {.id = 3, .StartRate = 101}};
    std::vector<int> ids;
    Box().OpenBox(6, [&](const auto& rewards) {
        for (const auto& reward : rewards) ids.push_back(reward.id);
    });
    RunFor(1.6);
    // Entry 1 loses a tie to entry 0, and is then past its threshold.
    EXPECT_THAT(ids, testing::ElementsAre(3, 0, 3, 2, 0, 3));
    EXPECT_EQ(Json::Parse(platform->settings.GetString("data_pack_0")),
              Json::Parse(R"({"GoldCounter": 1, "DiamondCounter": 7, "BallCounter": 2})"));
}

TEST_F(GiftBoxTest, EachRewardIsGrantedAsItAppearsAndLeavingEndsTheBattle) {
    Scene().state = GameState::None;
    Gui().ShowOpenBoxScreen(1, false, true, 10);
    // The first request, for ten openings of box 1, must survive a second one made in the same
    // frame.
    Gui().ShowOpenBoxScreen(2, false, false, 1);
    Box().items = {{.id = -3, .Amount = 4, .Max = 9},
                   {.id = -1, .Amount = 7, .Max = 19},
                   {.id = 70, .Amount = 2, .Max = 29},
                   {.id = -2, .Amount = 10, .StartRate = 101}};
    // The counters come due one after another: 9 at once, 18 reaches 19 after one opening and 27
    // reaches 29 after two. The other seven openings pay 10 coins each, hence 70.
    platform->settings.SetString("data_pack_1", R"({"GoldCounter": 9, "DiamondCounter": 18, "BallCounter": 27})");
    Step();
    Press("Open");
    RunFor(0.58);
    EXPECT_EQ(std::tuple(UserData().Diamond(), UserData().Food()), std::tuple(4, 0));
    RunFor(3);
    EXPECT_EQ(std::tuple(UserData().Diamond(), UserData().Food(), BagData().CountOf(70), UserData().Coin()),
              std::tuple(4, 7, 2, 70));
    Press("Done");
    EXPECT_EQ(Scene().characterView->root->ChildCount(), 0);
    EXPECT_EQ(Scene().state, GameState::BasicMovement);
}

}  // namespace vx
