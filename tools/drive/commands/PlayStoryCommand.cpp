#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <typeindex>
#include <vector>

#include "base/Log.h"
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "drive/Controls.h"
#include "drive/commands/StoryMoves.h"
#include "engine/Time.h"
#include "quest/cutscenes/BattleCutScene3DStep.h"
#include "quest/cutscenes/BattleCutscene2DStep.h"
#include "quest/cutscenes/CutScene3DStep.h"
#include "quest/cutscenes/FlashBackCutscene2DStep.h"
#include "quest/cutscenes/IntroCityCutSceneQuestStep.h"
#include "quest/cutscenes/IntroCutscene2DStep.h"
#include "quest/cutscenes/IntroCutscene3DStep.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestHandler.h"
#include "quest/steps/FightQuestStep.h"
#include "quest/steps/FoodContainerQuest.h"
#include "quest/steps/IntroCreateCharacterQuestStep.h"
#include "quest/steps/IntroNPCFightQuestStep.h"
#include "quest/steps/KeyCardQuestStep.h"
#include "quest/steps/Quest11LearnBreakingSkillStep.h"
#include "quest/steps/Quest12LearnSwimStep.h"
#include "quest/steps/Quest13FishingStep.h"
#include "quest/steps/Quest13LearnFishingStep.h"
#include "quest/steps/Quest15DrStepCatchMonsterLegend.h"
#include "quest/steps/Quest16LearnTPStep.h"
#include "quest/steps/Quest18FightNPCStep.h"
#include "quest/steps/Quest1CollectAppleStep.h"
#include "quest/steps/Quest20UpgradeCardStep.h"
#include "quest/steps/Quest22GetOutStep.h"
#include "quest/steps/Quest22RescueLegendStep.h"
#include "quest/steps/Quest2CollectOrbStep.h"
#include "quest/steps/Quest2FightMonsterStep.h"
#include "quest/steps/Quest4TrainerFightStep.h"
#include "quest/steps/Quest5ShopFoodStep.h"
#include "quest/steps/Quest7ClearGymStep.h"
#include "quest/steps/Quest9GetOutStep.h"
#include "quest/steps/TalkQuestStep.h"
#include "world/objects/Food.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::drive {
namespace {

constexpr int MOST_STAGES = 400;
/// Each look waits a fifth of a second at most.
constexpr int MOST_LOOKS = 150;
/// How long what is said may take to come up, after a fade or a restart.
constexpr double LINES_SECONDS = 15;
/// How often a stage is played before the autoplayer gives up on it.
constexpr int MOST_TRIES = 3;
/// The most targets that one stage sends the autoplayer to in turn.
constexpr int MOST_TARGETS = 8;
/// The legend's fight lasts about half a minute.
constexpr int MOST_LEGEND_LOOKS = 300;

/// The quests that teach feeding and evolving, after which the autoplayer does both by itself.
constexpr int FEEDING_LESSON = 1;
constexpr int EVOLUTION_LESSON = 4;
/// How many creatures of the collection it feeds.
constexpr int TEAM = 3;
/// The most wild battles that it fights to train, before a gym or after a defeat.
constexpr int MOST_TRAINING = 9;

/// The creator's button of each starter.
const std::map<int, std::string_view> STARTER_BUTTONS{{2, "Grass"}, {10, "Fire"}, {16, "Water"}};

/// What the autoplayer does in a stage, in order.
enum class Move {
    /// Taps through a book's pages.
    Pages,
    /// Makes the character with the starter asked for.
    Create,
    /// Goes to the stage's target and plays whoever engages: talk, fight and the lines after.
    Meet,
    /// The same, and catches the creature it beats.
    Catch,
    /// Meets each of the stage's targets in turn, nearest first, until the stage is over.
    MeetAll,
    /// Walks to the stage's target, which moves the story on when reached.
    Reach,
    /// Picks up every apple of the container.
    Apples,
    /// Hears out what is said.
    Listen,
    /// Follows the lesson's pointer through the menus and home again.
    Pointer,
    /// Takes the reward popup.
    Reward,
    /// Goes to the stage's fishing spot, fishes and fights what bites.
    Fish,
    /// Breaks the wall that stands before the stage's target.
    Break,
    /// Watches until the stage moves on by itself.
    Watch,
    /// Plays the scripted fight against a legend: its lines, the timed strikes and the skill that its pointer shows.
    Legend,
    /// Trains the team on the wild creatures nearby: on coming to a new world, before a gym and before the tower. A
    /// target in another world is walked towards until that world is shown.
    Train,
};

/// A stage of a step class, or all of them with ANY, and its moves.
struct Play {
    static constexpr int ANY = -1;
    std::type_index step;
    int stage;
    std::vector<Move> moves;
};

/// The story, step by step. A step whose class is not here stops the autoplayer.
const std::vector<Play> PLAYS{
    {typeid(IntroCutscene2DStep), Play::ANY, {Move::Pages}},
    {typeid(IntroCreateCharacterQuestStep), Play::ANY, {Move::Create}},
    {typeid(IntroNPCFightQuestStep), 0, {Move::Watch}},
    {typeid(IntroNPCFightQuestStep), 1, {Move::Meet, Move::Reward}},
    {typeid(Quest1CollectAppleStep), 0, {Move::Apples}},
    {typeid(Quest1CollectAppleStep), 1, {Move::Pointer}},
    {typeid(Quest2FightMonsterStep), 0, {Move::Meet}},
    {typeid(Quest2FightMonsterStep), 1, {Move::Catch}},
    {typeid(Quest2CollectOrbStep), 0, {Move::Reach}},
    {typeid(Quest2CollectOrbStep), 1, {Move::Listen, Move::Reward}},
    {typeid(BattleCutscene2DStep), 0, {Move::Reach}},
    {typeid(BattleCutscene2DStep), 1, {Move::Pages}},
    {typeid(IntroCityCutSceneQuestStep), Play::ANY, {Move::Watch}},
    {typeid(Quest4TrainerFightStep), 0, {Move::Pointer, Move::Meet}},
    {typeid(Quest4TrainerFightStep), 1, {Move::Meet}},
    {typeid(Quest4TrainerFightStep), 2, {Move::Pointer}},
    {typeid(Quest5ShopFoodStep), 0, {Move::Meet}},
    {typeid(Quest5ShopFoodStep), 1, {Move::Meet, Move::Pointer}},
    {typeid(Quest5ShopFoodStep), 2, {Move::Pointer}},
    {typeid(Quest6TrainerFightStep), Play::ANY, {Move::Meet}},
    {typeid(Quest7GoToGym), Play::ANY, {Move::Train, Move::Meet}},
    {typeid(Quest7ClearGymStep), Play::ANY, {Move::Meet}},
    {typeid(Quest8MeetDrStep), Play::ANY, {Move::Meet}},
    {typeid(BattleCutScene3DStep), 0, {Move::Reach}},
    {typeid(BattleCutScene3DStep), 1, {Move::Legend}},
    {typeid(Quest8MeetNPCStep), Play::ANY, {Move::Meet}},
    {typeid(Quest9GetOutStep), 0, {Move::Train, Move::Meet}},
    {typeid(Quest9GetOutStep), 1, {Move::Meet}},
    {typeid(Quest9GetOutStep), 2, {Move::Reach}},
    {typeid(Quest10GoToGym), Play::ANY, {Move::Train, Move::Meet}},
    {typeid(Quest10ClearTheGym), Play::ANY, {Move::Meet}},
    {typeid(Quest11LearnBreakingSkillStep), Play::ANY, {Move::Meet}},
    {typeid(Quest12MeetNPCStep), Play::ANY, {Move::Break, Move::Meet}},
    {typeid(Quest12LearnSwimStep), Play::ANY, {Move::Meet}},
    {typeid(Quest13LearnFishingStep), 0, {Move::Train, Move::Meet}},
    {typeid(Quest13LearnFishingStep), 1, {Move::Meet}},
    {typeid(Quest13LearnFishingStep), 2, {Move::Pointer}},
    {typeid(Quest13FishingStep), Play::ANY, {Move::Fish}},
    {typeid(Quest14GoToGymStep), Play::ANY, {Move::Train, Move::Meet}},
    {typeid(Quest14ClearWayInGymStep), Play::ANY, {Move::Meet}},
    {typeid(Quest15DrStepCatchMonsterLegend), Play::ANY, {Move::Reach}},
    {typeid(Quest15FightDrStep), Play::ANY, {Move::Meet}},
    {typeid(Quest16LearnTPStep), 0, {Move::Meet}},
    {typeid(Quest16LearnTPStep), 1, {Move::Pointer}},
    {typeid(Quest16LearnTPStep), 2, {Move::Listen}},
    {typeid(Quest17MeetNPCStep), Play::ANY, {Move::Train, Move::Meet}},
    {typeid(IntroCutscene3DStep), Play::ANY, {Move::Watch}},
    {typeid(Quest18MeetNPCStep), Play::ANY, {Move::Meet}},
    {typeid(Quest18FightNPCStep), Play::ANY, {Move::Train, Move::MeetAll}},
    {typeid(Quest19MeetNPCStep), Play::ANY, {Move::Meet}},
    {typeid(Quest19FightNPCStep), 0, {Move::Meet}},
    {typeid(Quest19FightNPCStep), 1, {Move::Listen, Move::Reward}},
    {typeid(Quest20UpgradeCardStep), 0, {Move::Reach, Move::Listen, Move::Reward}},
    {typeid(Quest20UpgradeCardStep), 1, {Move::Meet}},
    {typeid(Quest21FightNPCStep), 0, {Move::Meet}},
    {typeid(Quest21FightNPCStep), 1, {Move::Reward, Move::Listen}},
    {typeid(Quest22RescueLegendStep), Play::ANY, {Move::Reach}},
    {typeid(FlashBackCutscene2DStep), Play::ANY, {Move::Pages}},
    {typeid(Quest22GetOutStep), Play::ANY, {Move::Reach}},
    {typeid(Quest23MeetNPC), 0, {Move::Meet}},
    {typeid(Quest23MeetNPC), 1, {Move::Reward, Move::Listen}},
    {typeid(Quest23GoToGym), Play::ANY, {Move::Meet}},
    {typeid(Quest23ClearTheGym), Play::ANY, {Move::Meet}},
    {typeid(CutScene3DStep), Play::ANY, {Move::Watch}},
};

const Play* PlayOf(const BaseQuestStep& step, int stage) {
    for (const Play& play : PLAYS) {
        if (play.step == std::type_index(typeid(step)) && (play.stage == Play::ANY || play.stage == stage)) {
            return &play;
        }
    }
    return nullptr;
}

/// The steps that come before there is a map, which bring their own screen.
bool IsBeforeTheMap(const BaseQuestStep& step) {
    // Exactly these: the story's other books are made like the opening.
    return typeid(step) == typeid(IntroCutscene2DStep) || typeid(step) == typeid(IntroCreateCharacterQuestStep);
}

bool IsOver(int untilQuest) {
    const int current = QuestData().currentMainQuestID;
    return current >= QuestHandler::QuestDataAsset().TotalMainQuest() || (untilQuest >= 0 && current >= untilQuest);
}

void Create(StoryMoves& moves, std::string_view button) {
    if (moves.Shown("Next")) {
        for (int page = 0; page < 3; ++page) {
            moves.Run("until control=Next 20");
            if (page == 2) moves.Run(fmt::format("press {}", button));
            moves.Run("press Next");
            moves.Run("wait 1");
        }
    }
    moves.Run("press Play");
    moves.Run("until control=Settings 15");
}

void PickApples(StoryMoves& moves, const Quest1CollectAppleStep& apples) {
    const Ref<BaseQuestStep> step(const_cast<Quest1CollectAppleStep*>(&apples));
    const auto picked = [step] { return !step || step->QuestStepProgress() > 0; };
    for (int apple = 0; apple < 10 && !picked(); ++apple) {
        Food* food = apples.appleContainer->GetClosestFoot(StoryMoves::PlayerPosition());
        if (!food) break;
        const Vec3 at = food->Position();
        moves.WalkTo(Vec2(at.x, at.z), 0.3f, [target = Ref<Food>(food)] { return !target || !target->IsActive(); });
        moves.Run("wait 1");
    }
    Expect(picked(), "the autoplayer did not get to every apple");
}

/// Meets one target after another while the stage lasts; each one beaten leaves the next for the arrow. A defeat
/// ends the move, so that the stage is played again once the team has been fed.
void MeetAll(StoryMoves& moves, const std::function<bool()>& moved) {
    for (int target = 0; target < MOST_TARGETS && !moved(); ++target) {
        const int defeats = moves.Defeats();
        moves.Meet(false, moved);
        if (moves.Defeats() > defeats) return;
        if (!moved()) moves.Settle();
    }
    Expect(moved(), "the stage's targets were met and it did not end");
}

/// Taps what the legend's fight asks for until the stage is over.
void FightLegend(StoryMoves& moves, const std::function<bool()>& moved) {
    bool pictured = false;
    for (int look = 0; look < MOST_LEGEND_LOOKS && !moved(); ++look) {
        if (!pictured && moves.Shown("Strike", 0)) {
            moves.Picture("battle");
            pictured = true;
        }
        // An offer of the game's opening may come over it after a restart.
        if (!moves.PressIfShown("Skip") && !moves.PressIfShown("Strike") && !moves.PressIfShown("Pointer") &&
            !moves.PressIfShown("Close")) {
            moves.Run("wait 0.3");
        }
    }
    Expect(moved(), "the legend's fight did not end");
}

/// Hears out what is said, which after a restart waits for the map to come up and for the game's opening offer to be
/// turned down, and takes a reward shown over the lines.
void Listen(StoryMoves& moves) {
    for (double waited = 0; waited < LINES_SECONDS && !moves.Shown("Skip", 0.5); waited += 0.5) {
        // A reward that the lines begin with lies over them, and after a restart over the opening offer too.
        if (moves.PressIfShown("Continue") || moves.PressIfShown("Close")) moves.Run("wait 1");
    }
    moves.HearOut();
}

/// Logs how far the game has come as a quest begins: game time, the levels of the team that is fed as shown, and the
/// battles, those lost and those against wild creatures so far. The story's balance is read from these lines.
void LogQuestBegun(const StoryMoves& moves, int quest) {
    std::string levels;
    const auto& creatures = UserData().unlockedMonsters;
    for (int i = 0; i < std::min(TEAM, static_cast<int>(creatures.size())); ++i) {
        levels += fmt::format("{}{}", i == 0 ? "" : " ", creatures[i]->level + 1);
    }
    Log::Info("The autoplayer begins quest {} at {:.1f} game minutes: levels {}; battles {}, lost {}, wild {}", quest,
              Time::RealNow() / 60, levels, moves.Battles(), moves.Losses(), moves.WildBattles());
}

/// Plays one stage by its moves.
void PlayStage(StoryMoves& moves, BaseQuestStep& step, const Play& play, std::string_view starterButton) {
    const int stage = step.QuestStepProgress();
    const Ref<BaseQuestStep> live(step);
    const auto moved = [live, stage] {
        return !live || StoryMoves::CurrentStep() != live.Get() || live->QuestStepProgress() != stage;
    };
    for (const Move move : play.moves) {
        if (!live) return;
        // What the last stage left over the map goes before a walk.
        if (move == Move::Meet || move == Move::Catch || move == Move::MeetAll || move == Move::Reach ||
            move == Move::Apples || move == Move::Fish || move == Move::Break || move == Move::Train) {
            moves.Settle();
            // Food goes to the team before every walk once the feeding lesson is done; evolving is left to the
            // lesson that first asks for it.
            if (step.QuestID() > FEEDING_LESSON) moves.Feed(TEAM, step.QuestID() > EVOLUTION_LESSON);
        }
        // An opponent ahead whose cards outlevel the team is trained for first, whatever this process remembers of
        // earlier tries: after a quit, all it knows is what the game shows.
        if ((move == Move::Meet || move == Move::MeetAll) && step.QuestID() > EVOLUTION_LESSON &&
            moves.TrainIfOutmatched(MOST_TRAINING)) {
            moves.Settle();
            moves.Feed(TEAM, true);
        }
        switch (move) {
            case Move::Pages: moves.TurnPages(); break;
            case Move::Create: Create(moves, starterButton); break;
            case Move::Meet: moves.Meet(false, moved); break;
            case Move::Catch: moves.Meet(true, moved); break;
            case Move::MeetAll: MeetAll(moves, moved); break;
            case Move::Reach: moves.Meet(false, moved); break;
            case Move::Apples: PickApples(moves, dynamic_cast<Quest1CollectAppleStep&>(step)); break;
            case Move::Listen: Listen(moves); break;
            case Move::Pointer: moves.FollowPointer(step); break;
            case Move::Reward: moves.TakeReward(10); break;
            case Move::Fish: moves.Fish(moved); break;
            case Move::Watch: moves.AwaitChange(step, stage, 30); break;
            case Move::Legend: FightLegend(moves, moved); break;
            case Move::Break: moves.BreakWall(); break;
            case Move::Train: moves.Train(MOST_TRAINING); break;
        }
    }
}

/// Plays one stage after another until that quest is current, the story is over or that many stages are played.
void PlayStages(StoryMoves& moves, int untilQuest, int mostStages, std::string_view starterButton) {
    // Until a step is live and shows what it waits for: a book's page or the creator before the map, else the map.
    const auto awaitStep = [&] {
        for (int look = 0; look < MOST_LOOKS; ++look) {
            const BaseQuestStep* step = StoryMoves::CurrentStep();
            if (!step || step->IsCompleting()) {
                moves.Run("wait 0.2");
            } else if (!IsBeforeTheMap(*step) || moves.Shown("Turn") || moves.Shown("Next") || moves.Shown("Play")) {
                return;
            }
        }
        const BaseQuestStep* step = StoryMoves::CurrentStep();
        Fail("no step of the story came up: {}", !step                  ? "none is live"
                                                 : step->IsCompleting() ? "it is completing"
                                                                        : "it shows nothing");
    };

    moves.Run("until scene=gameplay-scene 30");
    std::array<int, 3> last{-1, -1, -1};
    int tries = 0;
    int begun = -1;
    for (int played = 0; played < mostStages && !IsOver(untilQuest); ++played) {
        awaitStep();
        BaseQuestStep* step = StoryMoves::CurrentStep();
        Expect(step != nullptr, "no quest step is live");
        const int quest = step->QuestID();
        const int stepID = step->QuestDataRuntimeOf()->questStep.questStepID;
        const int stage = step->QuestStepProgress();
        const std::array<int, 3> at{quest, stepID, stage};
        if (quest != begun) {
            LogQuestBegun(moves, begun = quest);
            moves.BeginQuest();
        }
        // A stage played again is a fight lost, which is tried once more after the team has been fed.
        tries = at == last ? tries + 1 : 1;
        Expect(tries <= MOST_TRIES, "the autoplayer is stuck at stage {} of step {} of quest {}", stage, stepID, quest);
        last = at;
        if (stage >= step->TotalQuestProgress()) {
            // Done, and waiting for the player to come home from the lesson's screens.
            moves.LeaveScreens();
            moves.Run("wait 1.5");
            continue;
        }
        const Play* play = PlayOf(*step, stage);
        if (!play) Fail("the autoplayer cannot play stage {} of step {} of quest {} yet", stage, stepID, quest);
        Log::Info("The autoplayer plays stage {} of step {} of quest {}", stage, stepID, quest);
        moves.Picture("stage");
        const int defeats = moves.Defeats();
        // Beaten, it trains where it can before it tries again.
        if (tries > 1 && quest > EVOLUTION_LESSON) {
            moves.Settle();
            moves.Train(MOST_TRAINING);
        }
        PlayStage(moves, *step, *play, starterButton);
        // The next stage or step comes behind the fade, and a quest's rewards with it.
        moves.Run("wait 1.5");
        moves.TakeReward(0.5);
        // A fight lost is followed by a meal for the team at once: after a quit, the opponent may take notice again
        // before there is a walk to feed it before.
        if (moves.Defeats() > defeats && quest > FEEDING_LESSON) {
            moves.Settle();
            moves.Feed(TEAM, quest > EVOLUTION_LESSON);
        }
    }
    // The story's end leaves its last reward, and what its last talk offered, over the map.
    if (IsOver(-1)) {
        moves.Settle();
        LogQuestBegun(moves, QuestData().currentMainQuestID);
    }
}

/// Plays the story by touch, one stage after another, until that quest is current or the story is over. A step that
/// it does not know how to play stops it with a failure. With the word "pictures" after the quest it leaves a picture
/// of every stage, meeting, battle, page, scene and pointer; with "losing" it runs from each step's opponent once
/// before beating it; with "untrained" it never trains; with "stages COUNT" it stops after that many stages. It answers
/// how many battles it played and lost, and on a failure also the quest, step and stage where it stopped.
Json PlayStory(Driver& driver, Arguments& arguments) {
    const int starter = static_cast<int>(arguments.Number());
    int untilQuest = -1;
    bool pictures = false;
    bool losing = false;
    bool untrained = false;
    int mostStages = MOST_STAGES;
    for (bool first = true; !arguments.IsEmpty(); first = false) {
        const std::string word = arguments.Word();
        // The quest, when one is given, comes first.
        int quest = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), quest);
        if (first && error == std::errc() && end == word.data() + word.size()) {
            untilQuest = quest;
        } else if (word == "pictures") {
            pictures = true;
        } else if (word == "losing") {
            losing = true;
        } else if (word == "untrained") {
            untrained = true;
        } else {
            Expect(word == "stages",
                   "after the quest come \"pictures\", \"losing\", \"untrained\" or \"stages COUNT\", not {}", word);
            mostStages = static_cast<int>(arguments.Number());
        }
    }
    arguments.End();
    const auto button = STARTER_BUTTONS.find(starter);
    Expect(button != STARTER_BUTTONS.end(), "the starters are 2, 10 and 16");
    StoryMoves moves(driver);
    if (pictures) moves.TakePictures();
    if (losing) moves.LoseOnce();
    if (untrained) moves.NeverTrain();

    const auto answer = [&moves] { return Json::Members{{"battles", moves.Battles()}, {"lost", moves.Losses()}}; };
    try {
        PlayStages(moves, untilQuest, mostStages, button->second);
    } catch (const std::exception& error) {
        // Where it stopped, and how its battles had gone until then.
        Json members = answer();
        if (const BaseQuestStep* step = StoryMoves::CurrentStep()) {
            members["quest"] = step->QuestID();
            if (step->QuestDataRuntimeOf()) members["step"] = step->QuestDataRuntimeOf()->questStep.questStepID;
            members["stage"] = step->QuestStepProgress();
        }
        throw FailureWith(error.what(), std::move(members));
    }
    return answer();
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
