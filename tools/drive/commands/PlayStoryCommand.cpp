#include <map>

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "quest/cutscenes/IntroCutscene2DStep.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestHandler.h"
#include "quest/steps/IntroCreateCharacterQuestStep.h"

namespace vx::drive {
namespace {

constexpr int MOST_STEPS = 200;
constexpr int MOST_PAGE_TAPS = 40;
/// Each look waits a fifth of a second at most.
constexpr int MOST_LOOKS = 150;

/// The creator's button of each starter.
const std::map<int, std::string_view> STARTER_BUTTONS{{2, "Grass"}, {10, "Fire"}, {16, "Water"}};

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
            if (!CurrentStep()) {
                run("wait 0.2");
            } else if (shown("Turn") || shown("Next") || shown("Play")) {
                return;
            }
        }
        Fail("no step of the story came up");
    };

    run("until scene=gameplay-scene 30");
    for (int played = 0; played < MOST_STEPS && !IsOver(untilQuest); ++played) {
        awaitStep();
        const BaseQuestStep* step = CurrentStep();
        Expect(step != nullptr, "no quest step is live");
        const int quest = step->QuestID();
        const int stepID = step->QuestDataRuntimeOf()->questStep.questStepID;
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
