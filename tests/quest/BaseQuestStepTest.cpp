/*
 * Tests how a running quest step shows its objects, markers and events as its stages, the player's
 * world and the followed quest change. Each test writes a step as JSON with StepOf and Group, adds
 * it with AddQuest and starts it with Begin, then moves it on through progress calls or by raising
 * the map events. What the player would see is read from the step's own object tree. Other tests
 * follow the step's effects further out, into saved NPC records, the world map, the elevator's
 * floor list and a room's culling.
 */
#include "core/save/SavedData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "map/areas/IndoorAreas.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "map/screens/MapScreen.h"
#include "map/screens/MinimapQuestStepIndicator.h"
#include "map/screens/UIElevatorContent.h"
#include "quest/QuestTest.h"
#include "quest/driver/GameObjectQuest.h"
#include "quest/driver/QuestHandler.h"
#include "ui/home/HomeScreen.h"
#include "world/areas/RunningAreaController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

/// Three things to pick up, and a lamp that a group lights each time it is switched on.
std::string StepOf(std::string_view stages) {
    // Doubled braces come out as single ones, and the lone {} takes the stages. Several stages are
    // passed as one string joined by ", ". The three things stand at x 2, 4 and 6, so a marker's
    // position tells which one it leads to. The lamp starts switched off, so finding it lit shows
    // that a group's event has run.
    return fmt::format(
        R"({{"TestQuestStep": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
      "gameObjectsInQuestStep": ["A", "B", "C"], "progressComponents": [{}]}},
     "children": [{{"name": "Markers"}}, {{"name": "Lamp", "active": false}},
       {{"name": "A", "position": [2, 0, 3], "GameObjectQuest": {{}}}},
       {{"name": "B", "position": [4, 0, 3], "GameObjectQuest": {{}}}},
       {{"name": "C", "position": [6, 0, 3], "GameObjectQuest": {{}}}}]}})",
        stages);
}

/// A stage with one group of those objects, navigated and kept out of the culling, in that world and room.
std::string Group(std::string_view objects, int world = 0, int room = -1, int layer = -1) {
    std::string entries;
    // Each letter names one object, so "BC" gives two entries in the same group. The defaults
    // stand for world 0 with no room, a target outdoors.
    for (const char name : objects) {
        if (!entries.empty()) entries += ", ";
        entries += fmt::format(
            R"({{"gameObject": "{}", "isNavigate": true, "isCulling": false, "minimapTransform": "{}"}})", name, name);
    }
    return fmt::format(R"({{"customComponents": [{{"gameObjectCustomComponents": [{}], "targetWorldID": {},
        "targetIndoorID": {}, "targetIndoorLayer": {}, "eventComponent": {{"target": "Lamp", "call": "SetActive", "arg": true}}}}]}})",
                       entries, world, room, layer);
}

class BaseQuestStepTest : public QuestTest {
protected:
    GameObjectQuest& Thing(std::string_view name) const {
        // Looked up in the current step on each call, so after the quest moves on the same name
        // leads into the next step. A test that needs the old object must keep a reference from
        // before.
        return Current().GetObject().Find(name)->Require<GameObjectQuest>();
    }
    std::vector<bool> Shown() const { return {Thing("A").IsActive(), Thing("B").IsActive(), Thing("C").IsActive()}; }
    Object& Markers() const { return *Current().GetObject().Find("Markers"); }
    std::vector<Vec3> ShownMarkers() const {
        std::vector<Vec3> at;
        for (const auto& marker : Markers().Children()) {
            // Unused markers stay as inactive children, so a plain child count would be too high.
            // The positions come in child order, which the tests with two markers depend on.
            if (marker->IsActive()) at.push_back(marker->Position());
        }
        return at;
    }
    bool LampLit() const { return Current().GetObject().Find("Lamp")->IsActive(); }
    WorldMapController& Maps() const { return *Scene().worldMapController; }
};

using testing::ElementsAre;

TEST_F(BaseQuestStepTest, AStageShowsOnlyWhatItListsAndLeadsToEachOfIt) {
    AddQuest({StepOf(Group("A") + ", " + Group("BC"))});
    Begin();
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));
    EXPECT_THAT(ShownMarkers(), ElementsAre(IsNear(Thing("A").Position())));
    EXPECT_TRUE(LampLit());

    Current().NextQuestStepProgress(true);
    EXPECT_THAT(Shown(), ElementsAre(false, true, true));
    // Markers are kept and one more is made when a stage needs it.
    EXPECT_EQ(Markers().ChildCount(), 2);
    EXPECT_THAT(ShownMarkers(), ElementsAre(IsNear(Thing("B").Position()), IsNear(Thing("C").Position())));

    // A target that stops being navigated loses its marker, and only that one.
    Thing("B").SetNavigate(false);
    EXPECT_THAT(ShownMarkers(), ElementsAre(IsNear(Thing("C").Position())));
}

TEST_F(BaseQuestStepTest, MarkersShowOnlyForTheNavigatedQuest) {
    AddQuest({StepOf(Group("AB"))});
    Begin();
    // Following no quest takes the markers away but leaves the objects standing, since they belong
    // to the stage and not to the navigation.
    QuestHandler::SetNavigateQuest(nullptr);
    EXPECT_TRUE(ShownMarkers().empty());
    EXPECT_THAT(Shown(), ElementsAre(true, true, false));
    QuestHandler::SetNavigateQuest(Current().SharedQuestDataRuntime());
    EXPECT_EQ(ShownMarkers().size(), 2);
}

TEST_F(BaseQuestStepTest, AGroupOfAnotherWorldWaitsForItsWorldAndAMarkerPointsAtTheWayThere) {
    AddQuest({StepOf(Group("A", 3))});
    Begin();
    EXPECT_THAT(Shown(), ElementsAre(false, false, false));
    EXPECT_FALSE(LampLit());
    // World 0 has no edge to world 3, so the marker leads on towards world 1.
    const MainMapController& outdoors = *Maps().mainMapController;
    // These two checks hold the test to its premise: if the map gained a direct way from world 0
    // to world 3, the marker would rightly point there instead.
    ASSERT_EQ(outdoors.GetRunningArea(3), nullptr);
    ASSERT_NE(outdoors.GetRunningArea(1), nullptr);
    EXPECT_THAT(ShownMarkers(), ElementsAre(IsNear(outdoors.GetRunningArea(1)->Position())));

    // The world is set before the event is raised, because the step compares each group's world
    // with the current one when a map shows. The group's event fires now and not at the start, as
    // the unlit lamp above shows.
    TransformData().currentWorldID = 3;
    Maps().OnShowMap.Raise();
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));
    EXPECT_TRUE(LampLit());
}

TEST_F(BaseQuestStepTest, AnArenaSwitchesTheStageOffAndTheMapBackOn) {
    AddQuest({StepOf(Group("AB"))});
    Begin();
    // The battle map hides objects and markers together, and showing the map again brings back the
    // same stage: A and B, but not C.
    Maps().OnShowBattleMap.Raise();
    EXPECT_THAT(Shown(), ElementsAre(false, false, false));
    EXPECT_TRUE(ShownMarkers().empty());
    Maps().OnShowMap.Raise();
    EXPECT_THAT(Shown(), ElementsAre(true, true, false));
    EXPECT_EQ(ShownMarkers().size(), 2);
}

TEST_F(BaseQuestStepTest, ATargetIndoorsIsLedToByItsDoor) {
    const MoveIndoorAreaController* door = Maps().mainMapController->GetIndoorArea(0);
    ASSERT_NE(door, nullptr);
    // Room and layer are taken from the door itself, so the target is sure to lie behind it. The
    // player is still outside, so the object stays hidden and the marker stands at the door.
    AddQuest({StepOf(Group("A", 0, door->toIndoorIndex, door->toIndoorLayer))});
    Begin();
    EXPECT_THAT(Shown(), ElementsAre(false, false, false));
    EXPECT_THAT(ShownMarkers(), ElementsAre(IsNear(door->Position())));
}

TEST_F(BaseQuestStepTest, AStoredProgressIsShownOnlyWhenUpdated) {
    AddQuest({StepOf(Group("A") + ", " + Group("B"))});
    Begin();
    // With false the progress number moves to 1 while the stage on show stays at index 0, so the
    // two values can differ until the step is updated.
    Current().NextQuestStepProgress(false);
    EXPECT_EQ(Current().QuestStepProgress(), 1);
    EXPECT_EQ(Current().CurrentProgressComponentIndex(), 0);
    EXPECT_THAT(Shown(), ElementsAre(true, false, false));
}

// Gates that a step opens stay open: the change goes into the saved record of an NPC whose map is not loaded.
TEST_F(BaseQuestStepTest, AStageChangesTheSavedNpcsOfOtherMapsForGood) {
    AddQuest({StepOf(
        R"({"worldComponents": [{"targetWorldID": 2, "npcWorldComponents": [{"id": 41, "isVisible": false, "canPass": true, "hasFighted": false}]},
                                           {"targetWorldID": 1, "targetIndoorID": 3, "targetIndoorLayer": 1,
                                            "npcWorldComponents": [{"id": 7, "isVisible": true, "canPass": false, "hasFighted": true}]}]})")});
    Begin();
    // World 2 is not the one being played, so the change can be seen in its saved record alone.
    // The values are read straight after Begin, without any map being loaded.
    const auto outdoors = WorldData().GetMapDataRuntime(2)->GetNPCDataRuntime(41);
    EXPECT_TRUE(outdoors->hasInit);
    EXPECT_FALSE(outdoors->isVisible);
    EXPECT_TRUE(outdoors->canPass);
    // An indoor NPC's record lies under its world, then its room and layer. Its three flags are
    // the reverse of the outdoor one's, so a change that ignored the values given would fail on
    // one of them.
    const auto indoors = WorldData().GetMapDataRuntime(1)->GetIndoorDataRuntime(3, 1)->GetNPCDataRuntime(7);
    EXPECT_TRUE(indoors->hasInit && indoors->isVisible && indoors->fighted);
    EXPECT_FALSE(indoors->canPass);
}

// The world map shows each navigated target of the live steps on its world's panel, and its button follows the quest.
TEST_F(BaseQuestStepTest, TheWorldMapMarksTheTargetsAndTogglesTheQuestFollowed) {
    AddQuest({StepOf(Group("AB", 1))}).questName = {"Quest_0_Name"};
    Begin();
    // Takes B off the map's marks, which leaves A as the one indicator expected below.
    Thing("B").SetFirstNavigate(false);
    Gui().ShowMapScreen();
    RunFor(1);
    // The targets are in world 1, so its panel has to be chosen before the indicator can be active
    // in the hierarchy.
    Gui().GetObject().GetInChildren<MapScreen>()->OnClick_ChangeMap(1);
    const auto markers = Gui().GetObject().GetAllInChildren<MinimapQuestStepIndicator>();
    ASSERT_EQ(markers.size(), 1);
    MinimapQuestStepIndicator& marker = *markers[0];
    EXPECT_TRUE(marker.IsActiveInHierarchy());
    EXPECT_EQ(marker.InteractableName(), "A Lantern Lit");
    EXPECT_TRUE(marker.indicatorQuest->IsActive());
    // The first choice stops following the quest and turns its sign off, and the second follows it
    // again.
    marker.OnQuestStepSelected();
    EXPECT_EQ(QuestData().GetCurrentNavigateQuest(), nullptr);
    EXPECT_FALSE(marker.indicatorQuest->IsActive());
    marker.OnQuestStepSelected();
    EXPECT_TRUE(Current().IsNavigated());
}

TEST_F(BaseQuestStepTest, TheElevatorMarksTheFloorOfATargetInItsBuildingAndTheWayOutForOneElsewhere) {
    constexpr int WORLD = 3, TOWER = 8;
    // The picker lists floors by their saved records, so these have to be marked as present and
    // unlocked before Init. Five floors give the five characters compared below.
    for (const int floor : {0, 1, 2, 3, 4}) {
        const auto saved = WorldData().GetMapDataRuntime(WORLD)->GetIndoorDataRuntime(TOWER, floor);
        saved->appearInElevator = saved->unlockInElevator = true;
    }
    AddQuest({StepOf(Group("A", WORLD, TOWER, 3) + ", " + Group("A", WORLD))});
    Begin();
    UIElevatorContent& picker = *Gui().homeScreen->uiElevatorContent;
    // Writes one character for each floor button, '!' where the quest sign is on. A target on
    // floor 3 gives "...!.".
    const auto marked = [&] {
        std::string floors;
        for (const auto& button : picker.scrollRect->content->GetObject().Children())
            floors += button->Require<UIElevatorFloorComponent>().imageIndicator->IsActive() ? '!' : '.';
        return floors;
    };
    picker.SetShow();
    picker.Init(WORLD, TOWER, 1);
    EXPECT_EQ(marked(), "...!.");
    Current().NextQuestStepProgress(true);
    picker.Init(WORLD, TOWER, 1);
    // The second stage's target is in the same world but outside the tower, so the mark moves to
    // floor 0, the way out.
    EXPECT_EQ(marked(), "!....");
    QuestHandler::SetNavigateQuest(nullptr);
    // The picker is set up again after each change, so the marks reflect the quest followed at
    // that moment. With none followed, no floor is marked.
    picker.Init(WORLD, TOWER, 1);
    EXPECT_EQ(marked(), ".....");
}

// The room keeps its list when the player comes back to it, and the step takes out one entry when it goes.
TEST_F(BaseQuestStepTest, AnObjectIsInARoomsCullingOnceHoweverOftenThePlayerComesBack) {
    const MoveIndoorAreaController* door = Maps().mainMapController->GetIndoorArea(0);
    ASSERT_NE(door, nullptr);
    AddQuest({StepOf(Group("A", 0, door->toIndoorIndex, door->toIndoorLayer)), Stages(1)});
    Begin();
    GameObjectQuest& thing = Thing("A");
    const CullingSystem& room = Maps().indoorMapController->Culling();
    for (int visit = 0; visit < 2; ++visit) {
        // The load call takes no arguments, so room and layer must be set before it on each visit.
        // The three seconds after it let the change of map finish.
        Scene().targetRoomIndex = door->toIndoorIndex;
        Scene().targetRoomLayer = door->toIndoorLayer;
        Scene().LoadTargetRoomMap();
        RunFor(3);
        ASSERT_TRUE(GameplaySceneManager::IsInHouse());
        // The count must still be 1 on the second visit, when the room already holds the entry
        // from the first.
        EXPECT_EQ(room.CountOf(thing), 1) << visit;
        Scene().ReturnToMainWorld();
        RunFor(3);
    }
    // The reference taken at the start is still used here, as the count is read straight after
    // completion with no time run. It must already be 0 although the player has left the room.
    Current().CompleteQuestStep();
    EXPECT_EQ(room.CountOf(thing), 0);
}

// During the closing fade the markers are back in the pool: a map shown or a quest followed then changes nothing.
TEST_F(BaseQuestStepTest, AStepThatAskedToEndIgnoresTheMapsAndTheMarkersUntilItGoes) {
    // The second step gives the quest somewhere to go, so the last check can tell that the ending
    // step did finish.
    AddQuest({StepOf(Group("AB")), Stages(1)});
    Begin();
    ASSERT_EQ(ShownMarkers().size(), 2);
    BaseQuestStep& ending = Current();
    ending.CompleteQuestStep();
    // Taken after the step has asked to end, so the comparison covers what the events change and
    // not what completion itself does.
    const auto shown = Shown();
    Maps().OnShowMap.Raise();
    Maps().OnShowBattleMap.Raise();
    QuestHandler::SetNavigateQuest(ending.SharedQuestDataRuntime());
    EXPECT_TRUE(ShownMarkers().empty());
    EXPECT_EQ(Shown(), shown);
    EXPECT_TRUE(TakeErrors().empty());
    // Lets the closing finish. The quest must then be on step 1, which shows that the events
    // raised during the fade neither stopped the change nor caused a second one.
    Settle();
    EXPECT_EQ(QuestData().GetCurrentMainQuest(1)->questStep.questStepID, 1);
}

}  // namespace
}  // namespace vx
