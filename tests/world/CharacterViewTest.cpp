/*
 * Puts one creature on the viewing stage in several sizes, then clears the stage and checks that
 * later calls tolerate its being empty.
 */
#include "core/data/DataConfigManager.h"
#include "engine/render/Camera.h"
#include "ui/GameplayTest.h"
#include "world/creation/CharacterView.h"

namespace vx {
namespace {

using CharacterViewTest = GameplayTest;

TEST_F(CharacterViewTest, ACreatureIsShownSmallerForEachStageAndOneAtATime) {
    CharacterView& stage = *Scene().characterView;
    // With isEvoLevel set, a case's number is a stage from 0 to 2; without it, a creature level.
    // This level therefore has to give the scale of stage 2, 0.65.
    const int grown = DataConfigManager::Instance()->GetMonsterDataConfig(10).EvoLevel2();
    const struct {
        int level;
        bool isEvoLevel;
        float scale;
    } cases[] = {{0, true, 1}, {1, true, 0.7f}, {2, true, 0.65f}, {0, false, 1}, {grown, false, 0.65f}};
    for (const auto& [level, isEvoLevel, scale] : cases) {
        SCOPED_TRACE(level);
        stage.StartViewMonster(10, level, isEvoLevel);
        // Still one child after repeated starts, so each start removes the view before it.
        EXPECT_EQ(stage.root->ChildCount(), 1);
        EXPECT_FLOAT_EQ(stage.currentView->LocalScale().x, scale);
    }
    stage.EndViewMonster();
    EXPECT_FALSE(stage.currentView);
    EXPECT_FALSE(stage.cameraView->IsActive());
    // Neither minds an empty stage: a use of the missing view would be a logged error.
    stage.DoRotate(1);
    stage.StartViewAction();
}

}  // namespace
}  // namespace vx
