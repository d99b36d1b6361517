#include <array>
#include <map>

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "drive/Controls.h"
#include "quest/cutscenes/IntroCutscene2DStep.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestHandler.h"
#include "quest/steps/FoodContainerQuest.h"
#include "quest/steps/IntroCreateCharacterQuestStep.h"
#include "quest/steps/IntroNPCFightQuestStep.h"
#include "quest/steps/Quest1CollectAppleStep.h"
#include "world/npc/NpcController.h"
#include "world/objects/Food.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::drive {
namespace {

constexpr int MOST_STEPS = 200;
constexpr int MOST_PAGE_TAPS = 40;
/// Each look waits a fifth of a second at most.
constexpr int MOST_LOOKS = 150;

/// The creator's button of each starter.
const std::map<int, std::string_view> STARTER_BUTTONS{{2, "Grass"}, {10, "Fire"}, {16, "Water"}};

/// How long the autoplayer walks towards one thing before it gives up.
constexpr double MOST_WALK_SECONDS = 60;
constexpr double STICK_SECONDS = 0.25;
/// From the village's start along its south lane, up the north road and into the meadow lane, clear of the doors.
constexpr std::array<Vec2, 3> TO_THE_MEADOW{{{22.5f, 6.3f}, {22.5f, 14.2f}, {19.5f, 14.2f}}};
/// North of this the player is out of the village already, as after a restart among the apples.
constexpr float MEADOW_SOUTH_EDGE = 12;

Vec3 PlayerPosition() {
    return GameplaySceneManager::Instance()->player->Position();
}

/// Walks by the joystick towards a point on the ground, sidestepping for a moment when something stops it.
void WalkTo(Driver& driver, Vec2 target, float near, const std::function<bool()>& done) {
    Vec3 last = PlayerPosition();
    int stuck = 0;
    for (double walked = 0; walked < MOST_WALK_SECONDS && !done(); walked += STICK_SECONDS) {
        const Vec3 at = PlayerPosition();
        const Vec2 way = target - Vec2(at.x, at.z);
        if (glm::length(way) <= near) return;
        Vec2 tilt = glm::normalize(way);
        stuck = glm::distance(Vec2(at.x, at.z), Vec2(last.x, last.z)) < 0.05f ? stuck + 1 : 0;
        if (stuck > 1) tilt = Vec2(-tilt.y, tilt.x);
        last = at;
        Expect(HoldStick(driver, tilt, STICK_SECONDS), "the joystick is not there to walk with");
    }
}

/// From the rival's place: up the road from the village, and up to him across the way that he watches.
constexpr std::array<Vec2, 2> TO_THE_RIVAL{{{0.4f, -5}, {0.4f, -0.9f}}};
constexpr int MOST_BATTLE_LOOKS = 300;
constexpr int MOST_LINE_TAPS = 30;

/// The steps that come before there is a map, which bring their own screen.
bool IsBeforeTheMap(const BaseQuestStep& step) {
    return dynamic_cast<const IntroCutscene2DStep*>(&step) || dynamic_cast<const IntroCreateCharacterQuestStep*>(&step);
}

BaseQuestStep* CurrentStep() {
    const auto& steps = QuestHandler::ListCurrentQuestStep();
    return steps.empty() ? nullptr : steps.front().Get();
}

bool IsOver(int untilQuest) {
    const int current = QuestData().currentMainQuestID;
    return current >= QuestHandler::QuestDataAsset().TotalMainQuest() || (untilQuest >= 0 && current >= untilQuest);
}

/// Plays the story by touch, one step after another, until that quest is current or the story is over. A step that
/// it does not know how to play stops it with a failure.
Json PlayStory(Driver& driver, Arguments& arguments) {
    const int starter = static_cast<int>(arguments.Number());
    const int untilQuest = arguments.IsEmpty() ? -1 : static_cast<int>(arguments.Number());
    arguments.End();
    const auto button = STARTER_BUTTONS.find(starter);
    Expect(button != STARTER_BUTTONS.end(), "the starters are 2, 10 and 16");
    const auto run = [&](std::string_view line) {
        const Json answer = Execute(driver, line);
        Expect(answer.Get("ok").AsBool(), "{}: {}", line, answer.Dump());
    };
    const auto shown = [&](std::string_view control) {
        return Execute(driver, fmt::format("until control={} 0.2", control)).Get("ok").AsBool();
    };

    const auto awaitStep = [&] {
        for (int look = 0; look < MOST_LOOKS; ++look) {
            const BaseQuestStep* step = CurrentStep();
            if (!step) {
                run("wait 0.2");
            } else if (!IsBeforeTheMap(*step) || shown("Turn") || shown("Next") || shown("Play")) {
                return;
            }
        }
        Fail("no step of the story came up");
    };

    // Waits for someone to speak, and taps through what they say, line by line.
    const auto hearOut = [&] {
        run("until control=Skip 10");
        for (int tap = 0; tap < MOST_LINE_TAPS && shown("Skip"); ++tap) {
            run("press Skip");
            run("wait 0.3");
        }
    };
    // A battle by touch: what the pointer shows, else the strike, until the result's Continue; then the map again.
    const auto fight = [&] {
        run("until state=Battle 20");
        for (int look = 0; look < MOST_BATTLE_LOOKS && !shown("Continue"); ++look) {
            if (shown("Pointer")) {
                run("press Pointer");
                run("wait 0.6");
            } else if (shown("Strike")) {
                run("press Strike");
                run("wait 1");
            } else {
                run("wait 0.3");
            }
        }
        run("press Continue");
        run("until state=BasicMovement 20");
    };

    run("until scene=gameplay-scene 30");
    std::array<int, 3> last{-1, -1, -1};
    for (int played = 0; played < MOST_STEPS && !IsOver(untilQuest); ++played) {
        awaitStep();
        const BaseQuestStep* step = CurrentStep();
        Expect(step != nullptr, "no quest step is live");
        const int quest = step->QuestID();
        const int stepID = step->QuestDataRuntimeOf()->questStep.questStepID;
        const std::array<int, 3> at{quest, stepID, step->QuestStepProgress()};
        Expect(at != last, "the autoplayer is stuck at stage {} of step {} of quest {}", at[2], stepID, quest);
        last = at;
        if (dynamic_cast<const IntroCutscene2DStep*>(step)) {
            for (int tap = 0; tap < MOST_PAGE_TAPS && shown("Turn"); ++tap) run("press Turn");
        } else if (dynamic_cast<const IntroCreateCharacterQuestStep*>(step)) {
            if (shown("Next")) {
                for (int page = 0; page < 3; ++page) {
                    run("until control=Next 20");
                    if (page == 2) run(fmt::format("press {}", button->second));
                    run("press Next");
                    run("wait 1");
                }
            }
            run("press Play");
            run("until control=Settings 15");
        } else if (dynamic_cast<const IntroNPCFightQuestStep*>(step)) {
            // The shot over the village, then up the road to the rival, who comes down to challenge.
            run("until control=Settings 15");
            const Ref<NpcController> rival = step->npcsInQuestStep.at(0);
            const Vec3 stand = rival->character->Position();
            const auto engaged = [] { return NpcController::Engaged() != nullptr; };
            for (const Vec2& offset : TO_THE_RIVAL) {
                WalkTo(driver, Vec2(stand.x, stand.z) + offset, 0.35f, engaged);
            }
            Expect(engaged(), "the rival did not notice the player");
            hearOut();
            fight();
            hearOut();
            // The quest's reward comes behind the fade, before the next quest.
            run("until control=Continue 10");
            run("press Continue");
        } else if (const auto* apples = dynamic_cast<const Quest1CollectAppleStep*>(step)) {
            // Into the meadow, then to the nearest apple each time, until the last one moves the step on.
            const auto picked = [apples] { return apples->QuestStepProgress() > 0; };
            run("until control=Settings 15");
            if (PlayerPosition().z < MEADOW_SOUTH_EDGE) {
                for (const Vec2& point : TO_THE_MEADOW) WalkTo(driver, point, 0.5f, picked);
            }
            for (int apple = 0; apple < 10 && !picked(); ++apple) {
                Food* food = apples->appleContainer->GetClosestFoot(PlayerPosition());
                if (!food) break;
                const Vec3 at = food->Position();
                WalkTo(driver, Vec2(at.x, at.z), 0.3f,
                       [target = Ref<Food>(food)] { return !target || !target->IsActive(); });
                run("wait 1");
            }
            Expect(picked(), "the autoplayer did not get to every apple");
            // The feeding lesson: the pointer leads to the upgrade screen, the feed button and home again.
            for (int tap = 0; tap < 12 && CurrentStep() == step && shown("Pointer"); ++tap) {
                run("press Pointer");
                run("wait 1");
            }
            if (CurrentStep() == step && !Execute(driver, "until screen=HomeScreen 0.2").Get("ok").AsBool()) {
                // The feed button is on the creature's own panel, which hides the bar: back to the list first.
                if (shown("Back")) {
                    run("press Back");
                    run("wait 1");
                }
                run("press Home");
            }
        } else {
            Fail("the autoplayer cannot play step {} of quest {} yet", stepID, quest);
        }
        // The next step comes behind the fade.
        run("wait 1.5");
    }
    return {};
}

/// Plays a story of its own in place of the game's, so that a scenario can reach steps that the story does not place
/// yet. It holds until the game quits, and must come before the gameplay scene loads its step.
Json Story(Driver& driver, Arguments& arguments) {
    const Asset<QuestDataAssetSO> story(arguments.Word());
    arguments.End();
    Expect(story->TotalMainQuest() > 0, "the story {} has no quest", story.Id());
    Expect(QuestHandler::ListCurrentQuestStep().empty(), "a step of the game's story is already live");
    AssetsSO::Instance()->questDataAssetSO = story;
    driver.Step();
    return {};
}

const bool registered = AddCommand("play story", PlayStory) && AddCommand("story", Story);

}  // namespace
}  // namespace vx::drive
