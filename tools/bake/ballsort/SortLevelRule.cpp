#include <charconv>
#include <map>
#include <set>

#include "bake/Rule.h"
#include "bake/ballsort/SortSolver.h"
#include "base/Error.h"
#include "engine/assets/Asset.h"
#include "minigames/ballsort/LevelJson.h"

namespace vx::bake {

namespace {

constexpr std::string_view LEVELS = "ballsort/LevelString/Level";
constexpr std::string_view CHALLENGES = "ballsort/LevelSpecial/Levelc";

int NumberAfter(const std::string& id, std::string_view prefix) {
    int number = 0;
    const auto [end, error] = std::from_chars(id.data() + prefix.size(), id.data() + id.size(), number);
    Expect(error == std::errc() && end == id.data() + id.size() && number >= 1, "a level is named {}N, from 1", prefix);
    return number;
}

// Whether every position that moves can reach from this one can still be sorted: a level without undo or restart
// must be one that no move spoils.
bool EveryPositionSolvable(const SortPosition& start) {
    std::set<std::vector<std::vector<int>>> seen{start.tubes};
    std::vector<SortPosition> open{start};
    while (!open.empty()) {
        const SortPosition position = open.back();
        open.pop_back();
        if (!SolveSort(position).has_value()) return false;
        const int n = static_cast<int>(position.tubes.size());
        for (int from = 0; from < n; ++from) {
            for (int to = 0; to < n; ++to) {
                const auto& source = position.tubes[from];
                const auto& target = position.tubes[to];
                if (from == to || source.empty() || std::ssize(target) >= position.height) continue;
                if (!target.empty() && target.back() != source.back()) continue;
                SortPosition next = position;
                next.tubes[to].push_back(next.tubes[from].back());
                next.tubes[from].pop_back();
                if (seen.insert(next.tubes).second) open.push_back(std::move(next));
            }
        }
    }
    return true;
}

// What a shipped level must be beyond what the board accepts: whole tubes of each colour, a full first tube that gives
// the height, no tube already sorted, and a way to sort it with the tubes it has.
void CheckLevel(const LevelJson& level, int number, bool isChallenge) {
    // A challenge is offered from the fifth level on, so its height always comes from its first tube.
    const int laidOutAs = isChallenge ? LevelJson::FIRST_SIZED_LEVEL : number;
    const int height = level.HeightFor(laidOutAs);
    if (laidOutAs >= LevelJson::FIRST_SIZED_LEVEL) {
        Expect(height == 4 || height == 5, "the first tube is full and gives the height: 4 or 5, not {}", height);
    }
    const std::string fault = level.Fault(laidOutAs);
    Expect(fault.empty(), "{}", fault);
    std::map<int, int> balls;
    SortPosition position{.height = height};
    for (int i = 0; i < level.cotCount; ++i) {
        position.tubes.push_back(i < std::ssize(level.cots) ? level.cots[i].hoops : std::vector<int>{});
        for (const int colour : position.tubes.back()) balls[colour] += 1;
    }
    for (const auto& [colour, count] : balls) {
        Expect(count == height, "colour {} has {} balls, not the {} that fill a tube", colour, count, height);
    }
    Expect(!position.IsSolved(), "the level is sorted already");
    if (!isChallenge && number == 1) {
        // The lesson admits one move, tube 1 onto tube 0, and has no undo: nothing after it may spoil the level.
        Expect(level.cotCount >= 2 && !position.tubes[1].empty() && !position.tubes[0].empty() &&
                   position.tubes[1].back() == position.tubes[0].back() && std::ssize(position.tubes[0]) < height,
               "the first level lets tube 1's top ball onto tube 0");
        SortPosition after = position;
        after.tubes[0].push_back(after.tubes[1].back());
        after.tubes[1].pop_back();
        Expect(EveryPositionSolvable(after), "a move after the lesson's could leave the first level unsolvable");
    }
    Expect(SolveSort(position).has_value(), "no way to sort the level without a bought tube");
}

void BakeLevel(Job& job) {
    const std::string text = job.Read(job.Source());
    const bool isChallenge = job.Id().starts_with(CHALLENGES);
    Expect(isChallenge || job.Id().starts_with(LEVELS), "a level lies in {} or {}", LEVELS, CHALLENGES);
    const int number = NumberAfter(job.Id(), isChallenge ? CHALLENGES : LEVELS);
    const std::optional<LevelJson> level = LevelJson::Read(text);
    Expect(level.has_value(), "not a level the board can lay out");
    CheckLevel(*level, number, isChallenge);
    job.Write(job.Id() + std::string(TextAsset::EXTENSION), text);
}

const bool registered = AddRule({.suffix = ".sort.json",
                                 .bake = BakeLevel,
                                 .code = {"tools/bake/ballsort", "src/minigames/ballsort/LevelJson.cpp"}});

}  // namespace

}  // namespace vx::bake
