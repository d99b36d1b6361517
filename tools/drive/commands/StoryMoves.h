#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "engine/math/Math.h"

namespace vx {
class BaseQuestStep;
class BreakableWall;
class NpcController;
class Object;
}  // namespace vx

namespace vx::drive {

/// What the autoplayer does in the game, by touch and joystick only, as a player would. A step of the story is played
/// as a few of these in order; each one is general, so that a new step needs no new move.
class StoryMoves {
public:
    static constexpr double MOST_WALK_SECONDS = 120;

    explicit StoryMoves(Driver& driver) : _driver(driver) {}

    /// From now on each move leaves pictures of what it sees, named after the stage and the move, in the folder where
    /// the driver runs.
    void TakePictures() { _pictures = true; }
    /// A picture of the frame, when pictures are asked for.
    void Picture(std::string_view what);
    /// From now on it leaves the first battle with each step's own opponent by running away, and wins the next.
    void LoseOnce() { _losingOnce = true; }
    /// From now on it never trains, so that a run shows what a team that only plays the story meets.
    void NeverTrain() { _neverTrain = true; }
    /// The battles played so far, and how many of them were lost.
    int Battles() const { return _battles; }
    int Losses() const { return _losses; }
    /// The battles lost by fighting to the end, without the runs.
    int Defeats() const { return _defeats; }
    /// The battles against wild creatures, which can be caught.
    int WildBattles() const { return _wildBattles; }
    /// A quest begins: training keeps its wild battles since then within a budget.
    void BeginQuest() { _wildAtQuest = _wildBattles; }
    /// The first step of the story that is live, or null.
    static BaseQuestStep* CurrentStep();
    static Vec3 PlayerPosition();
    /// The world, room and floor shown, the room and floor -1 outdoors.
    static std::array<int, 3> ShownMap();

    /// Runs a driver command, which must succeed.
    void Run(std::string_view line);
    /// Whether the control shows, waiting a little for it.
    bool Shown(std::string_view control, double seconds = 0.2);
    /// Presses the control if it shows; whether it did.
    bool PressIfShown(std::string_view control);

    /// Walks by the joystick over the ground to within `near` of the point in the map shown, round what stands in the
    /// way but `toward`. It stops early once `done` holds, someone engages the player or the map changes. Whether it
    /// got there.
    bool WalkTo(Vec2 point, float near, const std::function<bool()>& done, const Object* toward = nullptr);
    /// Walks to what the step's current stage leads to, as its arrow does: the target, or in another map the door,
    /// stairs or world's edge towards it, through which it goes on. Stops once `done` holds or someone engages.
    void GoToTarget(const std::function<bool()>& done);
    /// Rides the elevator whose floors are shown to the floor that its quest dot marks, or with `ground` to the lowest
    /// floor it offers; whether it did.
    bool TakeElevator(bool ground = false);
    /// Leaves the building shown by its door, or by the stairs or elevator down to the floor with the door, playing
    /// whoever stops the player on the way; whether the player is outdoors.
    bool GoOutdoors();
    /// Goes to the stage's target and plays whoever engages the player: the talk, the fight (with a catch when
    /// `catching`) and the lines after it, until `moved` says that the stage is over.
    void Meet(bool catching, const std::function<bool()>& moved);
    /// Goes to the stage's fishing spot and fishes there, reeling in what bites and fighting it, until `moved` says
    /// that the stage is over. A fish that gets away is cast for again.
    void Fish(const std::function<bool()>& moved);
    /// Breaks the standing wall of the map shown that is nearest the stage's target: walks up to it on the player's
    /// side until the home screen offers its Break button, presses it and waits out the blow.
    void BreakWall();
    /// Waits until the bubble's line is written out, for its picture.
    void AwaitLineWritten();
    /// Taps through the lines of the bubble and the talk button, until nobody speaks.
    void HearOut();
    /// A battle by touch, from the team pick to the map again: the pointer where it shows, else the first creature to
    /// send and the strike. A catch takes a plain lantern. Battles that come up on the way are played the same way.
    /// With `runAway` it leaves by the pause menu, where running away is allowed, and says whether it did.
    bool Fight(bool catching, bool runAway = false);
    /// Picks the team on the team pick panel: with `byFitness` the creatures of the collection that fare best against
    /// the opponent's cards, by the attack and health that their cards show and how their elements meet, the best
    /// first; else the first of the collection.
    void PickTeam(bool byFitness);
    /// Taps the pointer while it shows and the step stays, then goes home from whatever screen is left.
    void FollowPointer(const BaseQuestStep& step);
    /// Opens, takes and closes what is shown until the home screen is back.
    void LeaveScreens();
    /// Spends food on the first creatures of the collection, in the upgrade screen, a level to each in turn as far as
    /// it goes; with `evolve` also evolves those that reach a gate and can pay for it. Then home again.
    void Feed(int creatures, bool evolve);
    /// Trains the team on the wild creatures about the player, outdoors: beats the nearest one that shows, feeds the
    /// team, and goes on until the team's weakest is six levels above the strongest of them, and its best has come up
    /// to `opponentLevel`, or `most` battles are fought or the quest has seen six wild battles. It trains once at a
    /// stage, and again after each defeat. A stage whose target lies in another world is walked towards until that
    /// world is shown, so that it trains on the creatures there. Training for an opponent first leaves the building
    /// where the player stands.
    void Train(int most, int opponentLevel = -1);
    /// The strongest level in the roster of the opponent that the stage leads to, as its cards will show it, or -1
    /// when the stage leads to nobody who fights.
    static int OpponentLevel(const BaseQuestStep& step);
    /// The level of the team's best creature.
    static int BestLevel();
    /// Trains first when the team's best creature is below the strongest of the opponent ahead, and feeds it: a
    /// player who reads the opponent's name plate and knows that team goes out to the wild creatures before taking
    /// it on. Whether it trained.
    bool TrainIfOutmatched(int most);
    /// Taps the book's pages while they show, once the opening offer that a restart may lay over them is closed.
    void TurnPages();
    /// Clears what a finished stage leaves over the map: reward popups, the pointer of a lesson and the screens it
    /// opens, until the joystick is there again.
    void Settle();
    /// Presses the reward popup's Continue if it comes.
    void TakeReward(double seconds);
    /// Waits until the step or its stage is no longer the one given.
    void AwaitChange(const BaseQuestStep& step, int stage, double seconds);

private:
    bool IsInterrupted() const;
    /// Rides the board across water from the shore nearest the player to the one nearest the point, when swimming is
    /// taught and that shore is nearer the point; whether the player is on land again across it.
    bool CrossWater(Vec2 point);
    /// Plays whoever has stopped the player on a walk: the talk, the fight and the lines after it.
    void PlayWhoeverStopped();
    /// The standing wall of the outdoor map nearest the point, or null.
    static const BreakableWall* StandingWallNear(Vec2 point);
    std::vector<Vec2> ThingsToAvoid(const Object* target) const;
    std::optional<Vec2> TargetPoint(const BaseQuestStep& step, bool& isWay) const;
    /// The world of the step's current target, or -1 when it shows none.
    static int TargetWorld(const BaseQuestStep& step);
    /// Where the live step's current stage leads, which it must show.
    Vec2 CurrentTarget(bool& isWay) const;

    Driver& _driver;
    bool _pictures = false;
    bool _losingOnce = false;
    bool _neverTrain = false;
    /// The quest, step, stage and NPC id of each opponent that has been run from.
    std::set<std::array<int, 4>> _ranFrom;
    /// The quest, step, stage, defeats so far and opponent's level of each time it trained.
    std::set<std::array<int, 5>> _trainedAt;
    int _battles = 0;
    int _losses = 0;
    int _defeats = 0;
    int _wildBattles = 0;
    int _wildAtQuest = 0;
    int _picture = 0;
};

}  // namespace vx::drive
