#include "battle/creature/MonsterController.h"
#include "core/save/SavedData.h"
#include "core/startup/SingletonSceneManager.h"
#include "ui/GameplayTest.h"
#include "world/player/PlayerController.h"

namespace vx {

using GameplaySceneManagerTest = GameplayTest;

TEST_F(GameplaySceneManagerTest, SurfingIsResumedAfterAnInterruption) {
    EXPECT_FALSE(Scene().ChangeState(GameState::BasicMovement));
    EXPECT_TRUE(Scene().ChangeState(GameState::Surfing));
    EXPECT_FALSE(Scene().NoBattle());
    Scene().NoneState();
    EXPECT_TRUE(Scene().NoBattle());
    Scene().ResumeState();
    EXPECT_EQ(Scene().state, GameState::Surfing);
    Scene().ChangeState(GameState::BasicMovement);
    EXPECT_FALSE(TransformData().isSurfing);
}

TEST_F(GameplaySceneManagerTest, ThePositionIsCopiedOnlyWhileBattlesAreAllowed) {
    Scene().canBattle = false;
    RunFor(4);
    EXPECT_TRUE(TransformData().IsDefaultPosition());
    Scene().canBattle = true;
    Step();
    EXPECT_THAT(TransformData().worldPos, IsNear(Scene().player->Position()));
    EXPECT_FALSE(TransformData().IsDefaultPosition());
}

class UnknownPlaceTest : public CanvasTest, public testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(UnknownPlaceTest, ThePlayerStartsOutdoorsOnTheGround) {
    const auto [world, room, floor] = GetParam();
    GameplayTest::CreatePlayer();
    TransformData() = {.currentWorldID = world, .currentIndoorID = room, .currentIndoorLayer = floor};
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    RunFor(4);
    EXPECT_EQ(TransformData().currentWorldID, 0);
    EXPECT_FALSE(GameplaySceneManager::IsInHouse());
    EXPECT_GT(GameplaySceneManager::Instance()->player->Position().y, -1);
}

INSTANTIATE_TEST_SUITE_P(Saved, UnknownPlaceTest,
                         testing::Values(std::array{99, -1, -1}, std::array{0, 999, 0}, std::array{0, 0, 55}));

TEST_F(GameplaySceneManagerTest, TheAdButtonCountsDownInWholeSeconds) {
    std::vector<int> told;
    DataEvents().updateAdsTimeRemain.Add(&Scene(), [&](int seconds) { told.push_back(seconds); });
    DataEvents().showAdsBtnCallback.Add(&Scene(), [&] { told.push_back(-1); });
    Scene().timeShowBtnAds = 1.9f;
    RunFor(2);
    told.erase(std::unique(told.begin(), told.end()), told.end());
    EXPECT_THAT(told, testing::ElementsAre(1, 0, -1));
}

}  // namespace vx
