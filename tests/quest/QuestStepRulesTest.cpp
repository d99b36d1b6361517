/*
 * Parses small JSON templates and quest assets with checking switched on and expects each broken
 * one to be refused with a given cause. Most tests hold a table that pairs the members to break
 * with that cause; a loop pastes the members into a common shell and parses the result inside a
 * lambda, so that the matcher meets the exception. Where a refusal could have several reasons, a
 * passing parse of nearly the same template comes first.
 */
#include "base/Files.h"
#include "base/Json.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/fields/Codec.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using QuestStepRulesTest = EngineTest;

// What the bake refuses in a step's template, each with the stages that break the rule.
TEST_F(QuestStepRulesTest, TheBakeRefusesAStepThatBreaksARule) {
    // The members land after a comma inside the step's braces, so an entry is a non-empty member
    // list without outer braces or a leading comma.
    const std::pair<const char*, const char*> cases[] = {
        {R"("progressComponents": [])", "a step needs a stage"},
        {R"("progressComponents": [{"customComponents": [{"gameObjectCustomComponents": [{"gameObject": "Orb"}]}]}])",
         "is not in gameObjectsInQuestStep"},
        {R"("gameObjectsInQuestStep": ["Orb"], "progressComponents": [{"customComponents": [
              {"gameObjectCustomComponents": [{"gameObject": "Orb", "isNavigate": true}]}]}])",
         "needs its minimapTransform"},
        {R"("progressComponents": [{"customComponents": [{"targetWorldID": 1, "targetIndoorID": 4}]}])",
         "needs its floor"},
        {R"("progressComponents": [{}], "worldComponentsAfterComplete": [{"targetWorldID": -1}])", "needs a world"},
        {R"("progressComponents": [{"worldComponents": [{"npcWorldComponents": [{"id": 3, "isVisible": true,
              "canPass": true}]}]}])",
         "hasFighted"},
    };
    for (const auto& [members, cause] : cases) {
        // Doubled braces come out as single ones, and the lone pair takes the members. Braces
        // within the members are left alone, because fmt reads only the format string. Markers and
        // Orb exist as children so that names used in the cases can be found.
        const std::string json = fmt::format(
            R"({{"TestQuestStep": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers", {}}},
                "children": [{{"name": "Markers"}}, {{"name": "Orb", "GameObjectQuest": {{}}}}]}})",
            members);
        EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(json), true); }, FailsWith(cause)) << members;
    }
    // The driver starts only the first step component it finds.
    EXPECT_THAT(
        [] {
            // Both components carry a marker, a container and a stage, so neither falls under the
            // missing-stage rule before the two are counted.
            ObjectTree::Parse(Json::Parse(R"({"TestQuestStep": {"offscreenMarkerPrefab": "quests/marker",
                "offscreenMarkerContainer": "Markers", "progressComponents": [{}]},
              "IntroCutscene3DStep": {"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
                "progressComponents": [{}]}, "children": [{"name": "Markers"}]})"),
                              true);
        },
        FailsWith("carries one step component, not 2"));
}

// The marker of a navigated NPC stands over its indicatorPosition.
TEST_F(QuestStepRulesTest, ANavigatedNpcNeedsThePointItsMarkerStandsOn) {
    // The indicator text goes straight after the value of beginRadius, so it must bring its own
    // leading comma; an empty text leaves the NPC without the field.
    const auto step = [](std::string_view indicator) {
        return fmt::format(
            R"({{"TestQuestStep": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
                 "npcsInQuestStep": ["Npc"], "progressComponents": [{{"customComponents": [{{"npcCustomComponents": [
                   {{"npcQuest": "Npc", "isNavigate": true, "minimapTransform": "Npc"}}]}}]}}]}},
               "children": [{{"name": "Markers"}},
                 {{"name": "Npc", "NPCStaticQuest": {{"id": 90, "monsterID": -1, "beginRadius": 0.9 {},
                    "data": {{"localModelScale": [1, 1, 1]}}, "randomContents": ["Meadow_Posy_1"]}},
                  "children": [{{"name": "Path", "PatrolPath": {{}}, "children": [{{"name": "Waypoint"}}]}},
                    {{"name": "Marker", "position": [0, 1.6, 0]}},
                    {{"name": "Trigger", "SphereCollider": {{"isTrigger": true, "radius": 0.9, "owner": ".."}}}}]}}]}})",
            indicator);
    };
    // This parse shows that the rest of the template is accepted, which ties the refusal below to
    // the missing field alone.
    EXPECT_NO_THROW(ObjectTree::Parse(Json::Parse(step(R"(, "indicatorPosition": "Marker")")), true));
    EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(step("")), true); }, FailsWith("needs its indicatorPosition"));
}

// Completing the creation brings the world up, so nothing may come after it in its step.
TEST_F(QuestStepRulesTest, TheCreationMustBeItsStepsLastStage) {
    // Uses the story's own template, so the test also covers the shipped data: it must pass
    // unchanged before it is altered.
    Json creation = Json::Parse(ReadFile(Assets::Locate("quests/00-1-creation", ObjectTree::EXTENSION)));
    EXPECT_NO_THROW(ObjectTree::Parse(creation, true));
    // One empty stage at the end is enough to push the creation out of last place.
    creation["IntroCreateCharacterQuestStep"]["progressComponents"].AsArray().emplace_back(Json::Members{});
    EXPECT_THAT([&] { ObjectTree::Parse(creation, true); }, FailsWith("must be the step's last stage"));
}

TEST_F(QuestStepRulesTest, AQuestWithoutAStepOrWithAnEggRewardIsRefused) {
    // The second entry has a valid-looking step list so that the egg reward, not a missing step,
    // is the cause of its refusal.
    const std::pair<const char*, const char*> cases[] = {
        {R"("questStepDataConfigs": [])", "a quest needs a step"},
        {R"("questStepDataConfigs": [{"questStepInfo": "Go", "assetReference": "quests/00-0-opening"}],
            "questItemRewardConfigs": [{"assetID": 70, "ammountOrExpiredMin": 1, "bagAssetType": "Egg"}])",
         "give the egg as an item"},
    };
    for (const auto& [members, cause] : cases) {
        const std::string json = fmt::format(
            R"({{"type": "QuestItemDataAssetSO", "questName": "Quest_0_Name", "questInfo": "Quest_0_Info", {}}})",
            members);
        // Parse and Validate share the lambda, so a refusal from either one reaches the matcher.
        EXPECT_THAT([&] { DataAsset::Parse(Json::Parse(json), {.strict = true, .checking = true})->Validate(); },
                    FailsWith(cause))
            << members;
    }
}

// What the story's steps ask of their own templates on top of that.
TEST_F(QuestStepRulesTest, TheBakeRefusesAStoryStepWiredWrong) {
    // Starts without a comma because it opens the member list; a case that adds more members
    // supplies the comma itself.
    constexpr std::string_view APPLES = R"("appleContainer": "Apples", "arrowTut": "Arrow",
        "gameObjectsInQuestStep": ["Apples"])";
    // The shell puts a comma before these children, so the list starts without one, while the
    // optional children further down begin with theirs. Arrow is inactive and Shown is not, which
    // gives the arrow rule both kinds; Bare has no button, and the button in Popup is bound to
    // nothing.
    constexpr std::string_view CHILDREN = R"({"name": "Arrow", "active": false}, {"name": "Shown"},
        {"name": "Guard", "NpcController": {}},
        {"name": "Popup", "children": [{"name": "Close", "Button": {}}]}, {"name": "Bare"})";
    constexpr std::string_view APPLE_CHILDREN = R"(, {"name": "Apples", "FoodContainerQuest": {"foods": ["Apples/A"],
        "quest1CollectAppleStep": "^"}, "children": [{"name": "A", "Food": {}}]})";
    // Cases for one step type build on each other: a later entry supplies what an earlier one
    // lacked, so the next rule is reached. For Quest18FightNPCStep, the first has no customInits,
    // the second adds it but lists one NPC against a count of 2, and the third drops the count and
    // is refused for the kind of NPC that Guard is. The middle element is a std::string because
    // some entries are joined from APPLES and more text.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Quest1CollectAppleStep", std::string(APPLES) + R"(, "progressComponents": [{}])", "bind InitCustom"},
        {"Quest1CollectAppleStep",
         std::string(APPLES) + R"(, "customInits": "InitCustom", "progressComponents": [{"customComponents": [
              {"gameObjectCustomComponents": [{"gameObject": "Apples"}]}]}])",
         "needs isCulling false"},
        {"Quest18FightNPCStep", R"("arrowTut": "Arrow", "progressComponents": [{}])", "bind InitCustom"},
        {"Quest18FightNPCStep",
         R"("arrowTut": "Arrow", "customInits": "InitCustom", "npcNeedFightCount": 2, "npcsInQuestStep": ["Guard"],
            "progressComponents": [{}])",
         "exactly npcNeedFightCount"},
        {"Quest18FightNPCStep",
         R"("arrowTut": "Arrow", "customInits": "InitCustom", "npcsInQuestStep": ["Guard"], "progressComponents": [{}])",
         "must be an NPCTrainerNormalQuest18"},
        {"Quest2FightMonsterStep", R"("progressComponents": [{}])", "must not be the last stage"},
        {"Quest7ClearGymStep", R"("canvas": "Bare", "progressComponents": [{}])", "a button that closes it"},
        {"Quest7ClearGymStep", R"("canvas": "Popup", "progressComponents": [{}])",
         "bind the popup's button to OnButton_CloseBadgePopup"},
        {"Quest12LearnSwimStep", R"("canvas": "Popup", "progressComponents": [{}])",
         "bind the popup's button to OnButton_CloseSwimPopup"},
        {"Quest7ClearGymStep", R"("canvas": "Bound", "progressComponents": [{}])", "a view of the preview stage"},
        {"Quest13FishingStep", R"("arrowTut": "Shown", "progressComponents": [{}])", "starts hidden"},
    };
    // A popup whose button closes it, for the steps that have such an operation.
    constexpr std::string_view BOUND_POPUP =
        R"(, {"name": "Bound", "children": [{"name": "Close", "Button": {"onClick": "OnButton_CloseBadgePopup"}}]})";
    for (const auto& [type, members, cause] : cases) {
        const std::string_view kind = type;
        // The prefix is Quest1C because plain Quest1 would also match Quest12, Quest13 and
        // Quest18. The last branch yields a temporary, so the whole expression does too, and the
        // const reference keeps it alive for this pass of the loop.
        const std::string_view extra = kind.starts_with("Quest1C")  ? APPLE_CHILDREN
                                       : kind.starts_with("Quest7") ? BOUND_POPUP
                                                                    : std::string_view();
        const std::string json = fmt::format(
            R"({{"{}": {{"offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers", {}}},
                "children": [{{"name": "Markers"}}, {}]}})",
            type, members, std::string(CHILDREN).append(extra));
        // The same type appears in several cases, so the failure message needs the cause as well
        // to tell them apart.
        EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(json), true); }, FailsWith(cause)) << type << ": " << cause;
    }
}

}  // namespace
}  // namespace vx
