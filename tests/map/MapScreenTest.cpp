/*
 * Opens the map screen in a running game and checks its markers, its teleport lesson and its zoom,
 * and also the floor picker of the elevator. The tests act through taps, the wheel or direct
 * calls, let time pass with RunFor and read the outcome from scene objects and saved data. Marker
 * positions are taken relative to rectRoot, where world x and z become x and y by the panel's two
 * scales.
 */
#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/input/Input.h"
#include "map/format/MapLayoutDataConfig.h"
#include "map/format/WorldTextAssetsSO.h"
#include "map/screens/MapPanel.h"
#include "map/screens/MapScreen.h"
#include "map/screens/MinimapQuestStepIndicator.h"
#include "map/screens/UIElevatorContent.h"
#include "ui/GameplayTest.h"
#include "ui/home/HomeScreen.h"

namespace vx {
namespace {

class MapScreenTest : public GameplayTest {
protected:
    MapScreen& Open() {
        Gui().ShowMapScreen();
        RunFor(1);
        return *Gui().GetObject().GetInChildren<MapScreen>();
    }
};

TEST_F(MapScreenTest, EveryWaypointIsDrawnWhereItsWorldHasIt) {
    const WorldTextAssetsSO& layouts = *AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO;
    for (const auto& panel : Open().panelMaps) {
        const auto layout = ReadMapLayout(*layouts.WorldLayout(panel->worldID, UserData().firstMonsterFollow));
        std::map<int, Vec3> drawn;
        for (const auto& point : panel->minimapInteracables) {
            const Vec3 at = point->GetObject().LocalPosition() - panel->rectRoot->GetObject().LocalPosition();
            if (const auto* teleport = dynamic_cast<MinimapTeleport*>(point.Get())) drawn[teleport->teleportID] = at;
        }
        // Needed beside the loop because drawn[id] adds a zero position for a missing marker,
        // which alone would pass for a waypoint near the origin.
        EXPECT_EQ(drawn.size(), layout.tpWaypointDatas.size()) << "world " << panel->worldID;
        for (const auto& [id, at] : layout.tpWaypointDatas) {
            EXPECT_LT(glm::distance(drawn[id], Vec3(at.x * panel->xScale, at.z * panel->yScale, 0)), 2)
                << "world " << panel->worldID << ", waypoint " << id;
        }
    }
}

TEST_F(MapScreenTest, TheLessonUnlocksItsPointAndTeleportsInTwoTaps) {
    UserData().canTeleporting = true;
    const Vec3 start = TransformData().worldPos;
    int completions = 0;
    Open().ShowTutTeleport([&] { ++completions; });
    for (int tap = 0; tap < 2; ++tap) {
        // The lesson may be over neither when it opens nor after the first tap.
        EXPECT_EQ(completions, 0);
        RunFor(0.5);
        Tap({100, 500});
    }
    RunFor(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(WorldData().GetMapDataRuntime(0)->GetTeleportWaypointDataRuntime(0)->isActive);
    EXPECT_GT(glm::distance(TransformData().worldPos, start), 5);
}

TEST_F(MapScreenTest, WithoutAPointToTeachWithTheLessonIsReportedAndEnds) {
    MapScreen& screen = Open();
    screen.panelMaps[TransformData().currentWorldID]->minimapInteracables.clear();
    int completions = 0;
    screen.ShowTutTeleport([&] { ++completions; });
    // No time has passed since the call, so the callback must run within it; a lesson that never
    // ended would leave its caller waiting.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no teleport point")));
}

TEST_F(MapScreenTest, MarkersKeepTheirSizeWhileZoomingNamesShowCloseUpAndReopeningResetsTheZoom) {
    MapScreen& screen = Open();
    MapPanel& panel = *screen.panelMaps[0];
    const auto width = [](const Object& object) {
        // The length in world space of one local unit, so it takes in the scales of all parents:
        // at zoom 2 a marker keeps its width only with half its own scale.
        return glm::distance(object.ToWorld({1, 0, 0}), object.ToWorld(Vec3(0)));
    };
    const Object& player = screen.playerTransform->GetObject();
    const Object& point = panel.minimapInteracables.front()->GetObject();
    Object& target = Object::Create("Target");
    target.SetPosition({20, 0, 30});
    auto& quest = screen.questIndicatorPref.Instantiate(&screen.GetObject());
    panel.SetMinimapQuestIndicator(quest, target);
    EXPECT_LT(glm::distance(quest.GetObject().LocalPosition() - panel.rectRoot->GetObject().LocalPosition(),
                            Vec3(20 * panel.xScale, 30 * panel.yScale, 0)),
              1e-3f);
    const float playerWidth = width(player), pointWidth = width(point), questWidth = width(quest.GetObject());
    ASSERT_FALSE(panel.minimapCanvasGroups.empty());
    // The second round starts from the first one's 0.8, not from 1. Names are hidden there and
    // fully shown at 2.
    for (const auto& [notches, zoom, nameAlpha] : {std::tuple(-30.0f, 0.8f, 0.0f), {30.0f, 2.0f, 1.0f}}) {
        Service<Input>().mousePosition = {270, 480};
        Service<Input>().wheel = notches;
        RunFor(0.5);
        EXPECT_FLOAT_EQ(panel.GetObject().LocalScale().x, zoom);
        EXPECT_NEAR(width(player), playerWidth, 1e-3f);
        EXPECT_NEAR(width(point), pointWidth, 1e-3f);
        EXPECT_NEAR(width(quest.GetObject()), questWidth, 1e-3f);
        for (const auto& group : panel.minimapCanvasGroups) EXPECT_FLOAT_EQ(group->canvasGroup->Alpha(), nameAlpha);
    }
    screen.OnClick_Back();
    RunFor(1);
    Open();
    // The reference from before is used again, so the screen has to outlive its closing and the
    // old zoom of 2 has to be put back.
    EXPECT_EQ(panel.GetObject().LocalScale().x, 1);
    EXPECT_NEAR(width(player), playerWidth, 1e-3f);
}

TEST_F(MapScreenTest, TheElevatorOffersOnlyOtherFloorsThatAreListedAndUnlocked) {
    constexpr int WORLD = 3, TOWER = 8;
    for (const auto& [floor, isUnlocked] : {std::pair(0, true), {1, false}, {3, true}}) {
        const auto saved = WorldData().GetMapDataRuntime(WORLD)->GetIndoorDataRuntime(TOWER, floor);
        saved->appearInElevator = true;
        saved->unlockInElevator = isUnlocked;
    }
    UIElevatorContent& picker = *Gui().homeScreen->uiElevatorContent;
    const auto buttons = [&] {
        std::string states;
        const Object& list = picker.scrollRect->content->GetObject();
        for (int floor = 0; floor < static_cast<int>(list.ChildCount()); ++floor) {
            const Button& button = list.Child(floor).Require<Button>();
            // A dash is a hidden button, x one that is seen but cannot be pressed, o one that can.
            states += !button.IsActive() ? '-' : button.IsInteractable() ? 'o' : 'x';
        }
        return states;
    };
    picker.SetShow();
    picker.Init(WORLD, TOWER, 0);
    // Floor 0 is unlocked but is the one passed to Init as the current floor, floor 1 is locked,
    // floors 2 and 4 were not listed, and floor 3 alone can be chosen.
    EXPECT_EQ(buttons(), "xx-o-");
    picker.Init(0, 0, 0);
    // The same buttons serve the next tower, so those of the last one must be hidden.
    EXPECT_EQ(buttons(), "-----");
}

}  // namespace
}  // namespace vx
