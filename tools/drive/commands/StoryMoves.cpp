#include "drive/commands/StoryMoves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "battle/state/TmpGameType.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/MonsterCardPickup.h"
#include "battle/ui/PickupPanel.h"
#include "battle/ui/ZKRGuiManager.h"
#include "core/data/DataConfigManager.h"
#include "core/data/Element.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "drive/Controls.h"
#include "drive/commands/GroundPath.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "map/areas/IndoorAreas.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "map/screens/UIElevatorContent.h"
#include "quest/cutscenes/IntroCutscene2DStep.h"
#include "quest/dialogue/AnimatedLabel.h"
#include "quest/dialogue/BarkUI.h"
#include "quest/dialogue/WordWriting.h"
#include "quest/driver/BaseQuestStep.h"
#include "quest/driver/GameObjectQuest.h"
#include "quest/driver/NavigateCustomComponent.h"
#include "quest/driver/QuestHandler.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/areas/SurfingAreaController.h"
#include "world/areas/TriggerPoint.h"
#include "world/npc/NpcController.h"
#include "world/npc/NpcMonster.h"
#include "world/objects/BreakableWall.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::drive {
namespace {

/// The joystick's direction is looked at again this often while walking.
constexpr double STEER_SECONDS = 0.1;
/// A walk that gains less than this in a second is stuck, and looks for its way again.
constexpr float STUCK_GAIN = 0.15f;
constexpr int MOST_REPLANS = 6;
/// A way that comes less than this nearer to its point has found no way out of where it starts.
constexpr float POCKET_GAIN = 1;
/// A waypoint on the way counts as passed this near.
constexpr float PASS_REACH = 0.35f;
/// Walking on into a door, stairs or an edge until the journey starts.
constexpr double WALK_IN_SECONDS = 2;
/// Near enough to a target to touch its trigger, without standing on it.
constexpr float TARGET_REACH = 0.45f;
/// The talk button that shows this near the target is the target's.
constexpr float TALK_REACH = 1.6f;
constexpr int MOST_LINE_TAPS = 40;
/// The longest line takes about this long to be written out.
constexpr double LINE_SECONDS = 6;
constexpr int MOST_MEETINGS = 8;
constexpr int MOST_COMEBACKS = 2;
constexpr double STEP_BACK_SECONDS = 1;
constexpr int MOST_FEEDS = 30;
/// Creatures taken into a battle.
constexpr int TEAM_SIZE = 3;
/// How often, half a second apart, a book's first page is looked for.
constexpr int PAGE_LOOKS = 10;
/// How far from the stage's target the wild creatures that it trains on may roam.
constexpr float TRAINING_REACH = 16;
/// How far from the player it looks for them before an opponent that the team is too weak for.
constexpr float OUTMATCHED_REACH = 32;
/// How many levels above the strongest wild creature about it the team trains to.
constexpr int TRAINING_LEAD = 6;
/// The wild battles of a quest beyond which it trains no more, so that what is met on the way still leaves the quest
/// within ten.
constexpr int MOST_WILD_IN_QUEST = 6;
/// How long the player walks away from a creature beaten in training.
constexpr double STEP_AWAY_SECONDS = 1.5;
/// A beaten wild creature is back after about this long.
constexpr double WILD_AWAY_SECONDS = 10;
constexpr int MOST_BATTLE_LOOKS = 600;
constexpr int MOST_POINTER_TAPS = 16;
constexpr int MOST_CASTS = 4;
/// The catch bar opens a few seconds after the cast.
constexpr double BITE_SECONDS = 8;
constexpr double REEL_SECONDS = 40;
/// Where the walk to a wall ends, beyond its face, and how long the player then leans on it for its button.
constexpr float WALL_STANDOFF = 0.6f;
constexpr double LEAN_SECONDS = 1.5;
/// The blow, and the moment after it when the player is held.
constexpr double BREAK_SECONDS = 3;
/// The jump onto the board or off it, and the longest ride across.
constexpr double JUMP_SECONDS = 1.5;
constexpr double MOST_RIDE_SECONDS = 40;

/// How a creature fares against an opponent's cards: the attack and health that its card shows, each raised or lowered
/// by how hard its element strikes theirs and theirs strike it.
double Fitness(int species, int level, const std::vector<std::array<int, 2>>& opponents) {
    const DataConfigManager& data = *DataConfigManager::Instance();
    const double strength = std::sqrt(data.GetAttackStat(species, level) * data.GetHealthStat(species, level));
    if (opponents.empty()) return strength;
    const int element = data.GetMonsterType(species);
    double struck = 0;
    double taken = 0;
    for (const auto& [id, opponentLevel] : opponents) {
        const int theirs = data.GetMonsterType(id);
        struck += ELEMENT_COUNTERS[element][theirs];
        taken += ELEMENT_COUNTERS[theirs][element];
    }
    return strength * std::sqrt(struck / taken);
}

bool IsBasicMovement() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    return scene && scene->player && scene->state == GameState::BasicMovement && !scene->IsTravelling();
}

}  // namespace

BaseQuestStep* StoryMoves::CurrentStep() {
    const auto& steps = QuestHandler::ListCurrentQuestStep();
    return steps.empty() ? nullptr : steps.front().Get();
}

Vec3 StoryMoves::PlayerPosition() {
    return GameplaySceneManager::Instance()->player->Position();
}

std::array<int, 3> StoryMoves::ShownMap() {
    const TransformDataRuntime& at = TransformData();
    return {at.currentWorldID, at.currentIndoorID, at.currentIndoorLayer};
}

void StoryMoves::Run(std::string_view line) {
    const Json answer = Execute(_driver, line);
    Expect(answer.Get("ok").AsBool(), "{}: {}", line, answer.Dump());
}

void StoryMoves::Picture(std::string_view what) {
    if (!_pictures) return;
    const BaseQuestStep* step = CurrentStep();
    const int quest = step ? step->QuestID() : -1;
    const int stepID = step && step->QuestDataRuntimeOf() ? step->QuestDataRuntimeOf()->questStep.questStepID : -1;
    Run(fmt::format("shot story-{:02}-{}-{}-{:03}-{}.png", quest, stepID, step ? step->QuestStepProgress() : -1,
                    _picture++, what));
}

bool StoryMoves::Shown(std::string_view control, double seconds) {
    return Execute(_driver, fmt::format("until control={} {}", control, seconds)).Get("ok").AsBool();
}

bool StoryMoves::PressIfShown(std::string_view control) {
    if (!Shown(control)) return false;
    Run(fmt::format("press {}", control));
    return true;
}

bool StoryMoves::IsInterrupted() const {
    return NpcController::Engaged() != nullptr || !IsBasicMovement();
}

std::vector<Vec2> StoryMoves::ThingsToAvoid(const Object* target) const {
    std::vector<Vec2> points;
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene || !scene->worldMapController) return points;
    const auto collect = [&](const Object* holder) {
        if (!holder) return;
        for (const NpcController* npc : holder->GetAllInChildren<NpcController>()) {
            if (!npc->IsActive() || !npc->character || &npc->GetObject() == target) continue;
            const Vec3 at = npc->character->Position();
            points.emplace_back(at.x, at.z);
        }
    };
    if (const Ref<MainMapController> outdoors = scene->worldMapController->mainMapController) {
        collect(outdoors->npcHolder.Get());
    }
    return points;
}

bool StoryMoves::WalkTo(Vec2 point, float near, const std::function<bool()>& done, const Object* toward) {
    const auto map = ShownMap();
    const auto stop = [&] { return (done && done()) || IsInterrupted() || ShownMap() != map; };
    const auto arrived = [&] {
        const Vec3 at = PlayerPosition();
        return glm::distance(Vec2(at.x, at.z), point) <= near;
    };
    // The joystick shows once the home screen is up again, after a fade or a popup.
    _driver.WaitUntil([] { return PlanStickDrag({0, 1}).has_value(); }, 15);
    double walked = 0;
    for (int plan = 0; plan <= MOST_REPLANS && walked < MOST_WALK_SECONDS; ++plan) {
        if (stop() || arrived()) break;
        const Vec3 from = PlayerPosition();
        GroundPath ground;
        const std::vector<Vec2> way = ground.Find({from.x, from.z}, point, near, ThingsToAvoid(toward));
        if (way.empty()) break;
        // A lantern or a chest picked up on the way says what it held, and the walk goes on once that is taken; so
        // does a beaten trainer's gift box that comes up behind an advert.
        for (int look = 0; look < 4 && !PlanStickDrag({0, 1}).has_value(); ++look) {
            if (!PressIfShown("Take") && !PressIfShown("Continue") && !PressIfShown("Open") && !PressIfShown("Done")) {
                Shown("Take", 1);
            }
            _driver.WaitUntil([] { return PlanStickDrag({0, 1}).has_value(); }, 2);
        }
        const auto drag = PlanStickDrag({0, 1});
        Expect(drag.has_value(), "the joystick is not there to walk with");
        const float reach = glm::distance(drag->from, drag->to);
        _driver.TouchDown(drag->from);
        size_t next = 0;
        Vec3 mark = PlayerPosition();
        double sinceMark = 0;
        bool stuck = false;
        while (next < way.size() && walked < MOST_WALK_SECONDS && !stop()) {
            const Vec3 at = PlayerPosition();
            const Vec2 flat(at.x, at.z);
            const bool last = next + 1 == way.size();
            if (glm::distance(flat, way[next]) <= (last ? near : PASS_REACH)) {
                ++next;
                continue;
            }
            const Vec2 tilt = glm::normalize(way[next] - flat);
            // The screen's y grows downwards, the stick's up.
            _driver.TouchMove(drag->from + Vec2(tilt.x, -tilt.y) * reach);
            _driver.Wait(STEER_SECONDS);
            walked += STEER_SECONDS;
            sinceMark += STEER_SECONDS;
            if (sinceMark >= 1) {
                const Vec3 now = PlayerPosition();
                stuck = glm::distance(Vec2(now.x, now.z), Vec2(mark.x, mark.z)) < STUCK_GAIN;
                mark = now;
                sinceMark = 0;
                if (stuck) break;
            }
        }
        _driver.TouchUp(drag->from);
        _driver.Wait(Driver::FRAME);
        if (!stuck && next >= way.size()) {
            // A search that finds no way out of where the player stands, such as the strip of shore that a battle
            // may leave them on, ends hardly nearer: a few steps towards the point, and it looks again.
            if (arrived() ||
                glm::distance(way.back(), point) < glm::distance(Vec2(from.x, from.z), point) - POCKET_GAIN)
                break;
            HoldStick(_driver, glm::normalize(point - Vec2(from.x, from.z) + Vec2(0.001f)), 0.5);
            walked += 0.5;
            continue;
        }
        if (stuck) {
            // Step aside for a moment before looking again.
            const Vec2 aside = glm::normalize(Vec2(-(point.y - from.z), point.x - from.x) + Vec2(0.001f));
            HoldStick(_driver, plan % 2 ? aside : -aside, 0.4);
            walked += 0.4;
        }
    }
    return arrived();
}

std::optional<Vec2> StoryMoves::TargetPoint(const BaseQuestStep& step, bool& isWay) const {
    const auto map = ShownMap();
    for (const NavigateCustomComponent& target : step.ListNavigateCustomComponent()) {
        if (!target.IsNavigate() || !target.GetNavigateTransform()) continue;
        // Placed as the arrow's marker would be.
        Object probe("Probe");
        if (map[1] < 0)
            target.SetNavigateQuestOnMainMap(map[0], probe);
        else
            target.SetNavigateQuestInIndoorMap(map[0], map[1], map[2], probe);
        if (!probe.IsActive()) continue;
        isWay = map[0] != target.mapID || map[1] != target.indoorID || (map[1] >= 0 && map[2] != target.indoorLayer);
        // Someone in this map is met where their body is, which may have walked off from its marker, as a chasing
        // creature does once it has been fought.
        const Vec3 at =
            !isWay && target.npc && target.npc->character ? target.npc->character->Position() : probe.Position();
        return Vec2(at.x, at.z);
    }
    return std::nullopt;
}

int StoryMoves::TargetWorld(const BaseQuestStep& step) {
    for (const NavigateCustomComponent& target : step.ListNavigateCustomComponent()) {
        if (target.IsNavigate() && target.GetNavigateTransform()) return target.mapID;
    }
    return -1;
}

Vec2 StoryMoves::CurrentTarget(bool& isWay) const {
    const BaseQuestStep* step = CurrentStep();
    Expect(step != nullptr, "no quest step is live");
    const auto point = TargetPoint(*step, isWay);
    Expect(point.has_value(), "step {} of quest {} shows nothing to walk to",
           step->QuestDataRuntimeOf()->questStep.questStepID, step->QuestID());
    return *point;
}

void StoryMoves::GoToTarget(const std::function<bool()>& done) {
    for (int leg = 0; leg < 6 && !(done && done()) && !IsInterrupted(); ++leg) {
        bool isWay = false;
        const Vec2 point = CurrentTarget(isWay);
        const auto map = ShownMap();
        // Water that the feet do not get across is ridden over, once swimming is taught.
        const auto walk = [&](float near) {
            return WalkTo(point, near, done) || (done && done()) || IsInterrupted() || !CrossWater(point);
        };
        if (!isWay) {
            if (walk(TARGET_REACH)) return;
            continue;
        }
        // A door, stairs or edge: walk onto it and on, until the journey takes the player through. Stairs ask for
        // their button, and an elevator offers its floors instead.
        if (!walk(0.25f)) continue;
        if (ShownMap() == map && !IsInterrupted() && PressIfShown("Stairs")) {
            Run("wait 1");
        } else if (ShownMap() == map && !IsInterrupted() && !TakeElevator()) {
            const Vec3 at = PlayerPosition();
            const Vec2 on = point - Vec2(at.x, at.z);
            HoldStick(_driver, glm::length(on) > 0.05f ? glm::normalize(on) : Vec2(0, 1), WALK_IN_SECONDS);
        }
        _driver.WaitUntil([map] { return ShownMap() != map && IsBasicMovement(); }, 10);
        Run("wait 0.5");
    }
}

bool StoryMoves::TakeElevator(bool ground) {
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (!gui || !gui->homeScreen) return false;
    const UIElevatorContent& picker = *gui->homeScreen->uiElevatorContent;
    // The floors slide in once the player stands in the elevator, the lowest first.
    const auto marked = [&]() -> std::optional<CanvasProbe::Entry> {
        if (!picker.IsActive()) return std::nullopt;
        for (const UIElevatorFloorComponent* floor : picker.GetObject().GetAllInChildren<UIElevatorFloorComponent>()) {
            if (!floor->IsActive() || (!ground && !floor->imageIndicator->IsActive())) continue;
            for (const CanvasProbe::Entry& control : CanvasProbe::Controls()) {
                if (control.object.Get() == &floor->GetObject() && control.interactable && IsReachable(control))
                    return control;
            }
        }
        return std::nullopt;
    };
    if (!_driver.WaitUntil([&] { return marked().has_value(); }, 1.5)) return false;
    // Once it has come to rest.
    Run("wait 0.6");
    const auto button = marked();
    if (!button) return false;
    Picture("elevator");
    Press(_driver, *button);
    return true;
}

bool StoryMoves::GoOutdoors() {
    const auto flat = [](const Component& place) {
        return Vec2(place.GetObject().Position().x, place.GetObject().Position().z);
    };
    for (int leg = 0; leg < MOST_MEETINGS && ShownMap()[1] >= 0; ++leg) {
        if (IsInterrupted()) {
            PlayWhoeverStopped();
            if (!IsBasicMovement()) return false;
            continue;
        }
        const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
        const IndoorMapController* room = scene->worldMapController->indoorMapController.Get();
        if (!room) return false;
        // The door where the floor has one, else the way down towards it.
        const auto map = ShownMap();
        const Component* way = room->GetMoveOutdoorAreaController();
        const bool lift = !way && room->GetMoveIndoorElevatorController();
        if (!way) way = room->GetMoveIndoorElevatorController();
        if (!way) way = room->GetMoveIndoorLayerController(map[2] - 1);
        if (!way) return false;
        const Vec2 point = flat(*way);
        if (!WalkTo(point, 0.25f, {}) && !IsInterrupted() && ShownMap() == map) return false;
        if (ShownMap() == map && !IsInterrupted()) {
            if (PressIfShown("Stairs")) {
                Run("wait 1");
            } else if (!lift || !TakeElevator(true)) {
                const Vec3 at = PlayerPosition();
                const Vec2 on = point - Vec2(at.x, at.z);
                HoldStick(_driver, glm::length(on) > 0.05f ? glm::normalize(on) : Vec2(0, -1), WALK_IN_SECONDS);
            }
        }
        _driver.WaitUntil([map] { return ShownMap() != map && IsBasicMovement(); }, 10);
        Run("wait 0.5");
    }
    return ShownMap()[1] < 0;
}

void StoryMoves::Meet(bool catching, const std::function<bool()>& moved) {
    Expect(CurrentStep() != nullptr, "no quest step is live");
    // Someone who only talks shows the talk button, and only the target's is taken; a trainer or creature comes up
    // by itself.
    const auto engaged = [this] {
        // A place that starts lines, such as a terminal, holds the player while they are said.
        if (NpcController::Engaged() || Shown("Skip", 0)) return true;
        const auto talk = CanvasProbe::FindControl("Talk");
        bool isWay = false;
        const BaseQuestStep* step = CurrentStep();
        const auto target = step ? TargetPoint(*step, isWay) : std::nullopt;
        const Vec3 at = PlayerPosition();
        return talk && IsReachable(*talk) && target && !isWay && glm::distance(*target, Vec2(at.x, at.z)) < TALK_REACH;
    };
    // Whoever else takes notice on the way is played too, and the walk goes on.
    int comebacks = 0;
    for (int meeting = 0; meeting < MOST_MEETINGS && !moved(); ++meeting) {
        GoToTarget([&] { return engaged() || moved(); });
        // A place that plays a scene when reached holds the player meanwhile.
        if (_pictures && !moved() && !IsBasicMovement() && !NpcController::Engaged()) {
            Run("wait 1");
            Picture("scene");
        }
        if (moved()) return;
        if (!engaged() && IsBasicMovement()) {
            // A place that the stage waits for moves it on by itself.
            if (_driver.WaitUntil(moved, 3)) return;
            // A step that has just ended leaves nothing to come back to.
            const BaseQuestStep* current = CurrentStep();
            if (!current) return;
            // Someone who was left standing, after a run, takes notice again when the player comes back.
            Expect(++comebacks <= MOST_COMEBACKS, "nothing happened at the target of step {} of quest {}",
                   current->QuestDataRuntimeOf()->questStep.questStepID, current->QuestID());
            bool isWay = false;
            const auto target = TargetPoint(*current, isWay);
            const Vec3 at = PlayerPosition();
            const Vec2 away = target ? Vec2(at.x, at.z) - *target : Vec2(0, -1);
            HoldStick(_driver, glm::length(away) > 0.05f ? glm::normalize(away) : Vec2(0, -1), STEP_BACK_SECONDS);
            continue;
        }
        // Only the step's own creature is caught. A talk may end the step, which then goes with its fade.
        const Ref<BaseQuestStep> step(CurrentStep());
        const NpcController* met = NpcController::Engaged();
        const int opponent = met ? met->id : -1;
        // A talk button is taken only at the target.
        const bool isTarget =
            !met || (step && std::ranges::any_of(step->npcsInQuestStep,
                                                 [met](const Ref<NpcController>& npc) { return npc.Get() == met; }));
        PressIfShown("Talk");
        Shown("Skip", 2);
        if (_pictures) AwaitLineWritten();
        Picture("meeting");
        HearOut();
        // A stage with several opponents, such as a step's guards, is run from once for each of them.
        const std::array<int, 4> stage{step ? step->QuestID() : -1,
                                       step ? step->QuestDataRuntimeOf()->questStep.questStepID : -1,
                                       step ? step->QuestStepProgress() : -1, opponent};
        if (Execute(_driver, "until state=Battle 3").Get("ok").AsBool()) {
            const bool runAway = _losingOnce && isTarget && met && !_ranFrom.contains(stage);
            const bool ran = Fight(catching && isTarget, runAway);
            HearOut();
            if (ran) {
                // Lost once, it goes back for the win, past the offer that the talk may have left.
                _ranFrom.insert(stage);
                Settle();
                continue;
            }
        }
        // What follows the target's own meeting, such as a lesson, is for the next move.
        if (_driver.WaitUntil(moved, 3) || isTarget) return;
        // Someone met on the way may leave a gift's popup over the map.
        Settle();
    }
}

void StoryMoves::Fish(const std::function<bool()>& moved) {
    for (int cast = 0; cast < MOST_CASTS && !moved(); ++cast) {
        // The fishing button shows once the player stands inside the spot.
        GoToTarget([&] { return moved() || Shown("Fish", 0); });
        if (moved()) return;
        if (IsInterrupted()) {
            PlayWhoeverStopped();
            continue;
        }
        Expect(Shown("Fish", 3), "no fishing button at the fishing spot of quest {}", CurrentStep()->QuestID());
        Run("press Fish");
        if (!Shown("Pull", BITE_SECONDS)) continue;
        Picture("fishing");
        if (!Execute(_driver, fmt::format("reel catch {}", REEL_SECONDS)).Get("ok").AsBool()) {
            Run("until screen=HomeScreen 5");
            continue;
        }
        // What was pulled out: the lesson's hand points at the fight, or the fight's own button.
        if (!PressIfShown("Pointer") && Shown("Fight", 4)) Run("press Fight");
        if (Execute(_driver, "until state=Battle 10").Get("ok").AsBool()) Fight(false);
        _driver.WaitUntil(moved, 3);
    }
    if (moved()) return;
    const BaseQuestStep* step = CurrentStep();
    Fail("the fishing of step {} of quest {} did not end", step->QuestDataRuntimeOf()->questStep.questStepID,
         step->QuestID());
}

void StoryMoves::BreakWall() {
    const auto offered = [] {
        const auto button = CanvasProbe::FindControl("Break");
        return button && IsReachable(*button);
    };
    for (int meeting = 0; meeting < MOST_MEETINGS; ++meeting) {
        bool isWay = false;
        const BreakableWall* wall = StandingWallNear(CurrentTarget(isWay));
        if (!wall) return;
        // Walls are oriented by their scale: the player comes at the long face on its own side.
        const Vec3 at = wall->Position();
        const Vec3 size = wall->GetObject().LocalScale();
        const Vec3 from = PlayerPosition();
        const bool thinAlongZ = size.z <= size.x;
        const float side = thinAlongZ ? (from.z < at.z ? -1.0f : 1.0f) : (from.x < at.x ? -1.0f : 1.0f);
        const Vec2 face = thinAlongZ ? Vec2(0, side) : Vec2(side, 0);
        const float depth = (thinAlongZ ? size.z : size.x) / 2 + WALL_STANDOFF;
        WalkTo(Vec2(at.x, at.z) + face * depth, 0.3f, offered);
        if (!IsInterrupted() && !offered()) HoldStick(_driver, -face, LEAN_SECONDS);
        if (IsInterrupted()) {
            PlayWhoeverStopped();
            continue;
        }
        Expect(offered(), "the wall at [{}, {}] offers no Break button", at.x, at.z);
        Picture("wall");
        Run("press Break");
        Run(fmt::format("wait {}", BREAK_SECONDS));
        return;
    }
    Fail("the autoplayer could not break through to the target of quest {}", CurrentStep()->QuestID());
}

const BreakableWall* StoryMoves::StandingWallNear(Vec2 point) {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    const MainMapController* outdoors = scene->worldMapController->mainMapController.Get();
    if (!outdoors || !outdoors->breakableWallHolder) return nullptr;
    const auto gap = [point](const BreakableWall* wall) {
        return glm::distance(Vec2(wall->Position().x, wall->Position().z), point);
    };
    const BreakableWall* nearest = nullptr;
    // A broken wall goes back to the pool; one that is breaking has hidden its model. Culling hides the others.
    for (const BreakableWall* wall : outdoors->breakableWallHolder->GetAllInChildren<BreakableWall>()) {
        if (wall->model && wall->model->IsActive() && (!nearest || gap(wall) < gap(nearest))) nearest = wall;
    }
    return nearest;
}

bool StoryMoves::CrossWater(Vec2 point) {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    const MainMapController* outdoors = scene->worldMapController->mainMapController.Get();
    if (!UserData().canSurfing || ShownMap()[1] >= 0 || !outdoors || !outdoors->specialAreaHolder) return false;
    const Vec3 at = PlayerPosition();
    const Vec2 from(at.x, at.z);
    const auto flat = [](const Object& place) { return Vec2(place.Position().x, place.Position().z); };
    // Off from the shore nearest the player, onto the one nearest the point, when that one is nearer the point.
    const SurfingAreaController* off = nullptr;
    const SurfingAreaController* on = nullptr;
    for (const SurfingAreaController* shore : outdoors->specialAreaHolder->GetAllInChildren<SurfingAreaController>()) {
        const Vec2 land = flat(shore->pointStart->GetObject());
        if (!off || glm::distance(land, from) < glm::distance(flat(off->pointStart->GetObject()), from)) off = shore;
    }
    for (const SurfingAreaController* shore : outdoors->specialAreaHolder->GetAllInChildren<SurfingAreaController>()) {
        const Vec2 land = flat(shore->pointStart->GetObject());
        if (shore != off &&
            (!on || glm::distance(land, point) < glm::distance(flat(on->pointStart->GetObject()), point)))
            on = shore;
    }
    if (!off || !on || glm::distance(flat(on->pointStart->GetObject()), point) >= glm::distance(from, point))
        return false;
    const auto offered = [] {
        const auto button = CanvasProbe::FindControl("Surf");
        return button && IsReachable(*button);
    };
    const Vec3 ahead = off->GetObject().Forward();
    WalkTo(flat(off->pointStart->GetObject()), 0.3f, offered);
    if (!IsInterrupted() && !offered()) HoldStick(_driver, Vec2(ahead.x, ahead.z), 0.3);
    if (IsInterrupted() || !offered()) return false;
    Picture("surf");
    Run("press Surf");
    Run(fmt::format("wait {}", JUMP_SECONDS));
    // Steered at the far shore's water side, whose touch lands the player; whoever takes notice on the way is played.
    const Vec2 landing = flat(on->pointEnd->GetObject());
    for (double ridden = 0; ridden < MOST_RIDE_SECONDS && !IsBasicMovement(); ridden += STEER_SECONDS) {
        if (NpcController::Engaged() || scene->state == GameState::Battle) {
            PlayWhoeverStopped();
            continue;
        }
        const Vec3 now = PlayerPosition();
        const Vec2 way = landing - Vec2(now.x, now.z);
        if (glm::length(way) > 0.05f)
            HoldStick(_driver, glm::normalize(way), STEER_SECONDS);
        else
            Run(fmt::format("wait {}", STEER_SECONDS));
    }
    Run(fmt::format("wait {}", JUMP_SECONDS));
    return IsBasicMovement();
}

void StoryMoves::PlayWhoeverStopped() {
    // Heard out and beaten, and what the meeting leaves over the map cleared, so that the walk can go on.
    HearOut();
    if (Execute(_driver, "until state=Battle 3").Get("ok").AsBool()) {
        Fight(false);
        HearOut();
    }
    Settle();
}

void StoryMoves::AwaitLineWritten() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (!gui || !gui->homeScreen || !gui->homeScreen->barkUI) return;
    const Ref<BarkUI> bubble = gui->homeScreen->barkUI;
    _driver.WaitUntil([bubble] { return !bubble || !bubble->IsShowing() || bubble->callback; }, LINE_SECONDS);
}

void StoryMoves::HearOut() {
    Shown("Skip", 3);
    for (int tap = 0; tap < MOST_LINE_TAPS; ++tap) {
        if (PressIfShown("Talk")) continue;
        if (!Shown("Skip", 0.6)) break;
        Run("press Skip");
        Run("wait 0.3");
    }
}

bool StoryMoves::Fight(bool catching, bool runAway) {
    Run("until state=Battle 20");
    ++_battles;
    if (TmpGameType::Current().isCatchingModeCache) ++_wildBattles;
    bool caught = false;
    bool struck = false;
    for (int look = 0; look < MOST_BATTLE_LOOKS; ++look) {
        if (IsBasicMovement()) return false;
        // Running away is offered once the fight is on, by the pause button, where the battle allows it.
        if (runAway && PressIfShown("Pause")) {
            if (PressIfShown("RunAway")) {
                ++_losses;
                Run("until state=BasicMovement 20");
                return true;
            }
            PressIfShown("Resume");
            runAway = false;
        }
        if (PressIfShown("Pointer")) {
            Run("wait 0.6");
            continue;
        }
        if (Shown("Add", 0)) {
            Run("press Add");
            caught = true;
            continue;
        }
        if (catching && !caught && Shown("Catch", 0)) {
            Run("press Catch");
            Run("wait 1");
            continue;
        }
        // The plain lantern, never one that plays an ad.
        if (catching && !caught && Shown("Buddy/Throw", 0)) {
            Run("press Buddy/Throw");
            Run("wait 2");
            continue;
        }
        // A creature that is not wanted goes free.
        if (!catching && (PressIfShown("Release") || PressIfShown("LetGo"))) {
            Run("wait 1");
            continue;
        }
        // The result, and a beaten trainer's gift box with what it held.
        if (PressIfShown("Continue") || PressIfShown("Open") || PressIfShown("Done")) {
            Run("wait 1");
            continue;
        }
        // The team pick: against a trainer, the creatures that fare best against the opponent's cards, the best
        // first; against a wild creature, the first of the collection, the starter leading.
        if (Shown("Ready", 0)) {
            PickTeam(!TmpGameType::Current().isCatchingModeCache);
            Run("press Ready");
            Run("wait 1");
            continue;
        }
        // A creature to send: the first card that can be. The place of one already sent, in a double battle, is left
        // empty and shows no level.
        bool sent = false;
        for (const CanvasProbe::Entry& control : CanvasProbe::Controls()) {
            if (control.path.find("CardPanel/List/Content") != std::string::npos && control.interactable &&
                !control.text.empty() && IsReachable(control)) {
                Press(_driver, control);
                sent = true;
                break;
            }
        }
        if (sent) {
            Run("wait 1");
            continue;
        }
        if (Shown("Strike", 0) && !struck) {
            struck = true;
            Picture("battle");
        }
        if (PressIfShown("Strike")) {
            Run("wait 1");
            continue;
        }
        // Lost: home again, to try once more.
        if (PressIfShown("Defeated/Sheet/Home")) {
            ++_losses;
            ++_defeats;
            Run("wait 1");
            continue;
        }
        Run("wait 0.3");
    }
    Run("until state=BasicMovement 20");
    return false;
}

void StoryMoves::PickTeam(bool byFitness) {
    const Ref<ZKRGuiManager> gui = ZKRGuiManager::Instance();
    const ZKR::PickupPanel* panel = gui && gui->battleScreen ? gui->battleScreen->pickupPanel.Get() : nullptr;
    if (!panel) return;
    std::vector<std::array<int, 2>> opponents;
    for (const Ref<ZKR::MonsterCardPickup>& card : panel->opponentCards) {
        if (card && !card->IsEmpty()) opponents.push_back({card->id, card->level});
    }
    std::vector<std::pair<double, int>> ranked;
    for (const Ref<ZKR::MonsterCardPickup>& card : panel->monsterCards) {
        if (card && !card->IsEmpty() && card->uniqueId >= 0)
            ranked.emplace_back(byFitness ? Fitness(card->id, card->level, opponents) : 0, card->uniqueId);
    }
    // The collection's order settles a tie, so that the starter leads among equals.
    std::ranges::stable_sort(ranked, std::greater<>(), &std::pair<double, int>::first);
    if (ranked.size() > TEAM_SIZE) ranked.resize(TEAM_SIZE);
    for (const auto& [fitness, uniqueId] : ranked) {
        // A picked card leaves the collection and the cards after it close up, so each is looked for afresh.
        const auto card = std::ranges::find_if(panel->monsterCards, [uniqueId](const auto& each) {
            return each && !each->IsEmpty() && each->uniqueId == uniqueId;
        });
        if (card == panel->monsterCards.end()) continue;
        for (const CanvasProbe::Entry& control : CanvasProbe::Controls()) {
            if (control.object.Get() == &(*card)->GetObject() && control.interactable && IsReachable(control)) {
                Press(_driver, control);
                Run("wait 0.6");
                break;
            }
        }
    }
}

void StoryMoves::FollowPointer(const BaseQuestStep& step) {
    const Ref<BaseQuestStep> kept(const_cast<BaseQuestStep*>(&step));
    const auto live = [kept] { return kept && CurrentStep() == kept.Get(); };
    // A lesson's popup closes first: the stage that it announced starts then.
    if (PressIfShown("Done")) Run("wait 1");
    // A lesson's hand comes a moment after its stage starts, or once a closing screen has gone.
    Shown("Pointer", 6);
    for (int tap = 0; tap < MOST_POINTER_TAPS && live() && Shown("Pointer"); ++tap) {
        Picture("pointer");
        Run("press Pointer");
        Run("wait 1");
    }
    if (live()) LeaveScreens();
}

void StoryMoves::LeaveScreens() {
    // What a lesson leaves open: a box to open and its rewards, a screen that hides the bar, the bar's home.
    for (int look = 0; look < MOST_POINTER_TAPS; ++look) {
        // A badge's or a lesson's popup over the home screen waits for its Done.
        if (Execute(_driver, "until screen=HomeScreen 0.2").Get("ok").AsBool() && !Shown("Continue") && !Shown("Done"))
            return;
        if (!PressIfShown("Continue") && !PressIfShown("Done") && !PressIfShown("Open") && !PressIfShown("Back") &&
            !PressIfShown("Home")) {
            Run("wait 0.5");
            continue;
        }
        Run("wait 1");
    }
}

void StoryMoves::Settle() {
    for (int look = 0; look < MOST_POINTER_TAPS; ++look) {
        if (PlanStickDrag({0, 1}).has_value()) return;
        // NOLINTNEXTLINE(bugprone-branch-clone): one situation a branch, tried in this order, each then waits.
        if (PressIfShown("Continue") || PressIfShown("Pointer") || PressIfShown("Next")) {
            Run("wait 1");
        } else if (!Execute(_driver, "until screen=HomeScreen 0.2").Get("ok").AsBool() &&
                   (PressIfShown("Back") || PressIfShown("Home") || PressIfShown("Close"))) {
            Run("wait 1");
        } else if (PressIfShown("Later") || PressIfShown("Close")) {
            // Over the home screen: the rating asked for is put off, and a checkpoint's offer is turned down.
            Run("wait 1");
        } else {
            Run("wait 0.5");
        }
    }
}

void StoryMoves::Feed(int creatures, bool evolve) {
    const auto upgrade = CanvasProbe::FindControl("Upgrade");
    if (!upgrade || !upgrade->interactable || !IsReachable(*upgrade) || Shown("Pointer", 0)) return;
    Press(_driver, *upgrade);
    if (!Execute(_driver, "until screen=UpgradeScreen 5").Get("ok").AsBool()) return;
    Run("wait 1");
    for (const CanvasProbe::Entry& card : CanvasProbe::Controls()) {
        if (card.path.ends_with("Owned/Content/monster_card") && card.interactable && IsReachable(card)) {
            Press(_driver, card);
            break;
        }
    }
    Run("wait 1");
    // A level to each creature in turn, so that the food is shared out evenly, until none can be fed.
    const int team = std::min(creatures, UserData().GetTotalMonsters());
    for (int round = 0; round < MOST_FEEDS; ++round) {
        bool fed = false;
        for (int creature = 0; creature < team; ++creature) {
            if (creature > 0) {
                if (!PressIfShown("Right")) break;
                Run("wait 0.5");
            }
            const auto button = CanvasProbe::FindControl("Feed");
            if (button && button->interactable && IsReachable(*button)) {
                Press(_driver, *button);
                Run("wait 0.5");
                fed = true;
            }
            if (evolve && PressIfShown("Evolve")) {
                Run("wait 8");
                PressIfShown("Next");
                Run("wait 1");
                fed = true;
            }
        }
        if (!fed) break;
        for (int creature = 1; creature < team && PressIfShown("Left"); ++creature) Run("wait 0.5");
    }
    PressIfShown("Back");
    Run("wait 0.5");
    PressIfShown("Home");
    Run("wait 1");
}

int StoryMoves::OpponentLevel(const BaseQuestStep& step) {
    int strongest = -1;
    for (const NavigateCustomComponent& target : step.ListNavigateCustomComponent()) {
        if (!target.IsNavigate() || !target.npc) continue;
        for (const auto& creature : target.npc->data.monsters) strongest = std::max(strongest, creature.monster_level);
    }
    return strongest;
}

int StoryMoves::BestLevel() {
    int best = -1;
    for (const auto& creature : UserData().unlockedMonsters) best = std::max(best, creature->level);
    return best;
}

bool StoryMoves::TrainIfOutmatched(int most) {
    const BaseQuestStep* step = CurrentStep();
    const int opponent = step ? OpponentLevel(*step) : -1;
    if (_neverTrain || opponent < 0 || BestLevel() >= opponent) return false;
    Log::Info("The autoplayer trains for an opponent at level {} with its best at {}", opponent + 1, BestLevel() + 1);
    Train(most, opponent);
    return true;
}

void StoryMoves::Train(int most, int opponentLevel) {
    if (_neverTrain) return;
    // Once at a stage, and once more after each defeat; for an opponent once more.
    const BaseQuestStep* step = CurrentStep();
    const std::array<int, 5> at{step ? step->QuestID() : -1,
                                step ? step->QuestDataRuntimeOf()->questStep.questStepID : -1,
                                step ? step->QuestStepProgress() : -1, _defeats, opponentLevel};
    if (!_trainedAt.insert(at).second) return;
    // A team bound for another world trains on that world's creatures, as it comes in, rather than the last world's.
    const int world = step ? TargetWorld(*step) : -1;
    for (int meeting = 0; world >= 0 && ShownMap()[0] != world && meeting < MOST_MEETINGS; ++meeting) {
        GoToTarget([world] { return ShownMap()[0] == world; });
        if (IsInterrupted()) PlayWhoeverStopped();
    }
    // The wild creatures are outdoors: a team that is not up to the opponent inside goes out to them.
    if (opponentLevel >= 0 && ShownMap()[1] >= 0 && !GoOutdoors()) return;
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene || !scene->worldMapController || ShownMap()[1] >= 0) return;
    const Ref<MainMapController> outdoors = scene->worldMapController->mainMapController;
    if (!outdoors || !outdoors->npcHolder) return;
    const auto flat = [](Vec3 at) { return Vec2(at.x, at.z); };
    // The wild creatures about the stage's target, or about the player when it lies elsewhere, those away for a while
    // too.
    bool isWay = false;
    const auto target = step ? TargetPoint(*step, isWay) : std::nullopt;
    const Vec2 centre = target && !isWay ? *target : flat(PlayerPosition());
    // Before an opponent the team is weak for, it goes further afield.
    const float reach = opponentLevel >= 0 ? OUTMATCHED_REACH : TRAINING_REACH;
    std::vector<Ref<NpcMonster>> around;
    int strongest = -1;
    for (NpcMonster* wild : outdoors->npcHolder->GetAllInChildren<NpcMonster>()) {
        if (wild->CanPassNPC()) continue;
        if (glm::distance(flat(wild->GetObject().Position()), centre) > reach) continue;
        // The first body takes the roster over from the NPC's data.
        int level = -1;
        for (const auto& roster : {wild->data.monsters, wild->_monstersCache}) {
            for (const auto& creature : roster) level = std::max(level, creature.monster_level);
        }
        // Training for an opponent, it keeps to creatures that its best can take on.
        if (opponentLevel >= 0 && level > BestLevel()) continue;
        around.emplace_back(wild);
        strongest = std::max(strongest, level);
    }
    const auto weakest = [] {
        const auto& team = UserData().unlockedMonsters;
        int level = std::numeric_limits<int>::max();
        for (size_t i = 0; i < std::min<size_t>(TEAM_SIZE, team.size()); ++i) level = std::min(level, team[i]->level);
        return level;
    };
    const auto ready = [&] { return weakest() >= strongest + TRAINING_LEAD && BestLevel() >= opponentLevel; };
    // Each meeting is a battle; a walk that meets nobody, as a creature wanders off, counts as a miss.
    for (int fought = 0, misses = 0; !around.empty() && fought < most && misses < most && !ready() &&
                                     _wildBattles - _wildAtQuest < MOST_WILD_IN_QUEST;) {
        NpcMonster* nearest = nullptr;
        for (const Ref<NpcMonster>& wild : around) {
            if (!wild || !wild->character || !wild->character->IsActive()) continue;
            if (!nearest || glm::distance(flat(wild->character->Position()), flat(PlayerPosition())) <
                                glm::distance(flat(nearest->character->Position()), flat(PlayerPosition()))) {
                nearest = wild.Get();
            }
        }
        if (!nearest) {
            // Every one of them is away: they come back after a while.
            Run(fmt::format("wait {}", WILD_AWAY_SECONDS));
            ++misses;
            continue;
        }
        const Vec2 spot = flat(nearest->character->Position());
        const bool reached = WalkTo(spot, TARGET_REACH, {}, &nearest->GetObject());
        if (!IsInterrupted()) {
            // Further afield, one that the feet do not get to, such as across water, is left for the others.
            if (!reached && opponentLevel >= 0) std::erase(around, Ref<NpcMonster>(nearest));
            ++misses;
            continue;
        }
        PlayWhoeverStopped();
        ++fought;
        // Out of the way at once: a beaten creature comes back where it stood, next to the player, and would stop it
        // again and again.
        const Vec2 away = flat(PlayerPosition()) - spot;
        HoldStick(_driver, glm::length(away) > 0.05f ? glm::normalize(away) : Vec2(0, -1), STEP_AWAY_SECONDS);
        if (!IsInterrupted()) Feed(TEAM_SIZE, true);
    }
}

void StoryMoves::TurnPages() {
    // After a restart the game's opening offer lies over a book that the story opens at once.
    for (int look = 0; look < PAGE_LOOKS && !Shown("Turn", 0.5); ++look) {
        if (PressIfShown("Close")) Run("wait 1");
    }
    std::string pictured;
    for (int tap = 0; tap < 60 && Shown("Turn"); ++tap) {
        // Every page takes two taps: one finishes its line, the next turns it. Its picture waits for the whole line.
        const auto* book = dynamic_cast<const IntroCutscene2DStep*>(CurrentStep());
        if (_pictures && book && book->contentWriting && book->contentWriting->animatedLabel) {
            const Label& line = book->contentWriting->animatedLabel->GetLabel();
            _driver.WaitUntil(
                [&line] {
                    return line.VisibleCount() == TextBlock::ALL || line.VisibleCount() >= line.CharacterCount();
                },
                LINE_SECONDS);
            if (line.Text() != pictured) {
                Picture("page");
                pictured = line.Text();
            }
        }
        Run("press Turn");
    }
}

void StoryMoves::TakeReward(double seconds) {
    if (Shown("Continue", seconds)) Run("press Continue");
}

void StoryMoves::AwaitChange(const BaseQuestStep& step, int stage, double seconds) {
    const Ref<BaseQuestStep> live(const_cast<BaseQuestStep*>(&step));
    if (_pictures) {
        Run("wait 2");
        Picture("scene");
    }
    _driver.WaitUntil(
        [live, stage] { return !live || CurrentStep() != live.Get() || live->QuestStepProgress() != stage; }, seconds);
}

}  // namespace vx::drive
