/*
 * Checks that a battle abandoned before its arena has loaded puts the player back where the
 * challenge began. The same steps run first on the main map and then in a room, and each time the
 * map, the player's height and the game state are compared with what they were.
 */
#include "battle/state/BattleState.h"
#include "core/data/EnemyDataConfig.h"
#include "core/save/SavedData.h"
#include "map/controllers/BattleMapController.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "ui/GameplayTest.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

constexpr int HOME = 0;

class BattleStateTest : public GameplayTest {
protected:
    static WorldMapController& Maps() { return *Scene().worldMapController; }

    static void Challenge() {
        // The trainer's data has to be handed to the battle state before the switch to it.
        EnemyDataConfig trainer;
        trainer.name = "Mira";
        trainer.monsters = {{.monster_id = 10, .monster_level = 3}};
        Scene().battleState->PreLoadData(nullptr, BattleMode::Trainer, trainer, true);
        Scene().ChangeState(GameState::Battle);
    }
};

TEST_F(BattleStateTest, ABattleLeftWhileItsArenaLoadsLeavesTheRoomOrTheMapUnderThePlayer) {
    // Outdoors comes first because the indoor pass moves the player into a house and nothing
    // brings them out again.
    for (const bool indoors : {false, true}) {
        if (indoors) {
            Scene().targetRoomIndex = HOME;
            Scene().targetRoomLayer = 0;
            Scene().LoadTargetRoomMap();
            RunFor(3);
            ASSERT_TRUE(GameplaySceneManager::IsInHouse());
        }
        const float floor = Scene().player->Position().y;
        Challenge();
        // Left at once, as a result or the driver may do before the arena has been built.
        Scene().ReturnFromBattle();
        // The wait gives an arena that is still loading time to arrive, so one that switched
        // itself on late would be caught below.
        RunFor(4);
        // The cast gives both branches the common base type, which the conditional needs.
        const MapController& under =
            indoors ? static_cast<MapController&>(*Maps().indoorMapController) : *Maps().mainMapController;
        EXPECT_TRUE(under.IsActive()) << indoors;
        EXPECT_FALSE(Maps().battleMapController->IsActive()) << indoors;
        EXPECT_TRUE(Scene().player->IsActive()) << indoors;
        EXPECT_NEAR(Scene().player->Position().y, floor, 0.01f) << indoors;
        EXPECT_EQ(Scene().state, GameState::BasicMovement) << indoors;
    }
}

}  // namespace
}  // namespace vx
