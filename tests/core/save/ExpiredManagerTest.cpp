/*
 * Lets worn equipment run out in a running scene and checks when it is taken away. The pieces are
 * overdue through three moments in which the player can't roam, and go only after the last
 * obstacle is lifted.
 */
#include "core/save/SavedData.h"
#include "ui/GameplayTest.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

using ExpiredManagerTest = GameplayTest;

TEST_F(ExpiredManagerTest, PiecesRunOutTogetherButOnlyWhileThePlayerRoams) {
    UserDataRuntime& user = UserData();
    user.defaultSkinID = 3;
    for (const int id : {0, 1, 10}) {
        // Piece 0 gets a minute and outlasts the test, while the others are due after a second.
        user.bag.AddEquipment(id, true, TimeSpan::FromSeconds(id == 0 ? 60 : 1));
        user.UpdateEquipmentSlot(id);
    }
    GameplaySceneManager& scene = Scene();
    const CollectRewardPopup& popup = *Gui().expiredPopup;

    PlayerController* body = Scene().player.Get();
    const std::tuple<PlayerController*, GameState, bool> busy[] = {
        {nullptr, GameState::BasicMovement, true}, {body, GameState::Battle, true}, {body, GameState::Surfing, false}};
    for (const auto& moment : busy) {
        std::tie(scene.player, scene.state, scene.canBattle) = moment;
        RunFor(1.5);
        EXPECT_EQ(user.bag.equipmentDatas.Count(), 3);
    }
    EXPECT_FALSE(popup.IsActive());

    // The state is still Surfing, so that doesn't hold the removal back.
    scene.canBattle = true;
    RunFor(1.1);
    EXPECT_THAT(user.bag.TimedEquipment(), testing::ElementsAre(user.bag.GetEquipment(0)));
    // The rod stays, the vehicle's slot empties and the skin returns to the default.
    EXPECT_EQ(std::tuple(user.currentRodID, user.currentVehicleID, user.currentSkinID), std::tuple(0, -1, 3));
    EXPECT_TRUE(popup.IsActive());
}

}  // namespace
}  // namespace vx
