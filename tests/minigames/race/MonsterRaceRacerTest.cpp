/*
 * Checks how single racers respond to the surfaces of a track, without running a race. Each racer
 * is made from the registry's prefab, given its callbacks by Init, activated and started, and only
 * then told which surface it is on. The tests then read its direction and speed factor and what it
 * reported through the callbacks.
 */
#include <gtest/gtest.h>

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/startup/SingletonSceneManager.h"
#include "minigames/race/BaseMonsterRaceController.h"
#include "minigames/race/ElementalSO.h"
#include "minigames/race/ModuleMonster.h"
#include "minigames/race/ModuleRace.h"
#include "minigames/race/MonsterModuleController.h"
#include "minigames/race/MonsterRaceAssetSO.h"
#include "minigames/race/MonsterRaceGameplayController.h"
#include "minigames/race/MonsterRaceGameplayPanel.h"
#include "minigames/race/MonsterRaceSceneManager.h"
#include "minigames/race/MonsterRaceSwitchButton.h"
#include "minigames/race/MonsterRaceUIController.h"
#include "minigames/race/MonstersRacingController.h"
#include "minigames/race/MoveableEnviromentTrigger.h"
#include "minigames/race/RaceModuleController.h"
#include "ui/GameplayTest.h"
#include "world/player/BaseController.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

/// The overworld with the race scene loaded over it, whose racers are made from the registry one at a time.
class MonsterRaceRacerTest : public GameplayTest {
protected:
    // The three seconds let the race scene finish loading before a test makes its first racer.
    MonsterRaceRacerTest() {
        SingletonSceneManager::Instance()->LoadAdditiveMonsterRaceScene({}, {});
        RunFor(3);
    }
};

TEST_F(MonsterRaceRacerTest, EachKindMovesByTheSurfaceAndReportsTheOnesItCannotUse) {
    // A report of None means that the racer can use the surface.
    struct Case {
        int racer;
        MoveableEnviromentType surface;
        Vec3 direction;
        float factor;
        MonsterRaceKind report;
    };
    using enum MoveableEnviromentType;
    const MonsterRaceKind none = MonsterRaceKind::None;
    // Racers 0, 4, 7 and 9 of the registry are a walker, a climber, a swimmer and a flyer; each starts on the ground,
    // so a factor that a surface leaves alone is the one of the ground.
    const std::vector<Case> cases{
        {0, Ground, FORWARD, 2, none},
        {0, Wall, Vec3(0), 2, MonsterRaceKind::Climb},
        {0, Water, FORWARD, 0.5f, MonsterRaceKind::Swim},
        {0, Air, FORWARD, 1, MonsterRaceKind::Fly},
        {4, Wall, UP, 2, none},
        {4, Water, FORWARD, 0.5f, MonsterRaceKind::Swim},
        {7, Water, FORWARD, 2, none},
        {7, Wall, Vec3(0), 0.5f, MonsterRaceKind::Climb},
        {9, Air, Normalized(FORWARD + 0.2f * UP), 2, none},
        {9, Water, FORWARD, 0.5f, MonsterRaceKind::Swim},
    };
    const MonsterRaceAssetSO& registry = *AssetsSO::Instance()->monsterRaceAssetSO;
    for (const Case& c : cases) {
        BaseMonsterRaceController& racer = registry.monsterRaceList[c.racer]->MonsterRacePrefab.Instantiate();
        MonsterRaceKind reported = none;
        // The callback writes to a local of this loop pass, so the racer must be destroyed before
        // the pass ends.
        racer.Init({}, [&](MoveableEnviromentType, MonsterRaceKind kind) { reported = kind; }, {}, {}, {}, {});
        racer.SetActive(true);
        racer.StartGame();
        // Clears whatever the start reported, so that the check below sees only the surface under
        // test.
        reported = none;
        racer.SetMoveableEnviroment(c.surface, false);
        EXPECT_THAT(racer.MoveDirection(), IsNear(c.direction)) << c.racer << " " << static_cast<int>(c.surface);
        // A racer's own surface gives 2. A wall that stops a racer leaves the factor alone: the
        // walker keeps its 2 from the ground and the swimmer its 0.5.
        EXPECT_EQ(racer.controller->bonusSpeed, c.factor) << c.racer << " " << static_cast<int>(c.surface);
        EXPECT_EQ(reported, c.report) << c.racer << " " << static_cast<int>(c.surface);
        racer.GetObject().Destroy();
    }
}

TEST_F(MonsterRaceRacerTest, AStoppedFlyerStaysStoppedAboveItsFlightHeight) {
    const MonsterRaceAssetSO& registry = *AssetsSO::Instance()->monsterRaceAssetSO;
    BaseMonsterRaceController& flyer = registry.monsterRaceList[9]->MonsterRacePrefab.Instantiate();
    int finishes = 0;
    // The last callback is the one for the finish.
    flyer.Init({}, {}, {}, {}, {}, [&] { ++finishes; });
    flyer.SetActive(true);
    // Starts at height 3, above the height at which it flies, so its height control has something
    // to correct.
    flyer.controller->SetTransform(Vec3(0, 3, 0), NO_ROTATION);
    flyer.StartGame();
    flyer.SetMoveableEnviroment(MoveableEnviromentType::Air, false);
    RunFor(0.3);
    flyer.SetMoveableEnviroment(MoveableEnviromentType::Finish, false);
    // Lets many frames pass after the finish. A height correction that ignored the stop would give
    // the flyer a direction again, and a repeated finish would raise the count above 1.
    RunFor(0.5);
    EXPECT_EQ(flyer.MoveDirection(), Vec3(0));
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace vx
