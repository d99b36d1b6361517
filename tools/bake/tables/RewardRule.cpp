/*
 * Samples reward curves at a shared list of points and writes the results as plain tables, one for
 * wild battles and one for trainers, next to a table of starter bonuses. BakeRewards validates the
 * points and bonuses before it writes anything.
 */
#include "bake/Rule.h"
#include "bake/tables/Table.h"
#include "core/data/BattleRewardConfig.h"
#include "engine/tween/Keyframes.h"

namespace vx::bake {

namespace {

/// What a kind of battle pays, by point.
struct Payout {
    Curve food, coin, diamond;

    void Describe(Fields& f) {
        f.Require("food", food);
        f.Require("coin", coin);
        f.Require("diamond", diamond);
    }

    // Gives one row for each point, in the order given. A curve that yields 12.6 food at point 50
    // pays 13 there.
    std::vector<BattleRewardConfig> Rows(const std::vector<float>& points) const {
        std::vector<BattleRewardConfig> rows;
        for (const float point : points) {
            rows.push_back({point, RoundToInt(food.Evaluate(point)), RoundToInt(coin.Evaluate(point)),
                            RoundToInt(diamond.Evaluate(point))});
        }
        return rows;
    }
};

struct Rewards {
    std::vector<float> points;
    Payout wild, trainer;
    /// For the Grass, Fire and Water starter.
    std::array<BattleRewardBonusConfig, 3> bonus;

    void Describe(Fields& f) {
        f.Require("points", points);
        f.Require("wild", wild);
        f.Require("trainer", trainer);
        f.Require("bonus", bonus);
    }
};

void BakeRewards(Job& job) {
    const auto rewards = ReadSource<Rewards>(job, job.Source());
    // A point below the first row would be paid by the last.
    Expect(!rewards.points.empty() && rewards.points[0] == 0, "points: the first must be 0");
    // The search finds a neighbour that is not greater than the one before, so equal points fail
    // as well: 0, 10, 20 pass and 0, 10, 10 do not.
    Expect(std::ranges::adjacent_find(rewards.points, std::greater_equal()) == rewards.points.end(),
           "points: they must rise");
    for (const auto& row : rewards.bonus)
        Expect(std::min({row.map1, row.map2, row.map3}) > 0, "bonus: each must be above 0");

    // Both tables use the same points, so their rows match one to one.
    WritePlainTable(job, "tables/wild-rewards", ToJson(rewards.wild.Rows(rewards.points)));
    WritePlainTable(job, "tables/trainer-rewards", ToJson(rewards.trainer.Rows(rewards.points)));
    WritePlainTable(job, "tables/reward-bonus", ToJson(rewards.bonus));
}

const bool registered = AddRule({.suffix = "tables/battle-rewards.json", .bake = BakeRewards, .code = TableCode()});

}  // namespace

}  // namespace vx::bake
