#include <gtest/gtest.h>

#include "battle/turns/TurnOrder.h"

namespace vx {
namespace {

using TurnOrder::Mover;
using TurnOrder::Refill;

/// A creature of the queue: its name, speed and the movers of its statuses.
struct Entry {
    char name;
    float speed;
    std::vector<Mover> statuses;
};

std::string Names(const std::vector<Entry>& queue) {
    std::string names;
    for (const Entry& each : queue) names += each.name;
    return names;
}

std::string Ordered(std::vector<Entry> queue) {
    TurnOrder::SortBySpeed(queue, &Entry::speed);
    TurnOrder::ApplyMovers(
        queue, [](const Entry& each) { return static_cast<int>(each.statuses.size()); },
        [](const Entry& each, int index) { return each.statuses[index]; });
    return Names(queue);
}

TEST(TurnOrderTest, SpeedOrdersTheRoundAndMoversOpenOrCloseIt) {
    // Player creatures come first in the list, then the enemy's.
    struct Case {
        std::vector<Entry> queue;
        std::string order;
    };
    const std::vector<Case> cases{
        {{{'a', 10, {}}, {'b', 30, {}}, {'x', 20, {}}}, "bxa"},
        // Equal speeds keep the player's side first and each field in order.
        {{{'a', 20, {}}, {'b', 20, {}}, {'x', 20, {}}, {'y', 20, {}}}, "abxy"},
        // A speed given in single precision that differs in the last place still orders.
        {{{'a', 1.0f, {}}, {'x', 1.0000001f, {}}}, "xa"},
        {{{'a', 10, {Mover::First}}, {'x', 99, {}}}, "ax"},
        {{{'a', 99, {Mover::Last}}, {'x', 10, {}}}, "xa"},
        // A holder moved to the back is met again at the end of the walk, and its status moves it once more.
        {{{'a', 99, {Mover::Last}}, {'b', 50, {}}, {'x', 10, {Mover::First}}}, "xba"},
        // Statuses that are neither leave it in place.
        {{{'a', 99, {Mover::None, Mover::None}}, {'x', 10, {}}}, "ax"},
    };
    for (const Case& each : cases) EXPECT_EQ(Ordered(each.queue), each.order) << each.order;
}

TEST(TurnOrderTest, TheRefillCheckThrowsAsksForPicksOrEndsTheBattle) {
    using enum Refill::Outcome;
    struct Case {
        const char* what;
        TurnOrder::Sides sides;
        int throws;
        Refill::Outcome outcome;
        int picks;
    };
    const std::vector<Case> cases{
        {"both fields full", {.places = 1, .playerField = 1, .enemyField = 1, .enemyReserve = 2}, 0, Play, 0},
        {"the enemy refills one place",
         {.places = 1, .playerField = 1, .enemyField = 0, .enemyReserve = 2},
         1,
         Play,
         0},
        {"the enemy refills two places from a reserve of one",
         {.places = 2, .playerField = 2, .enemyField = 0, .enemyReserve = 1},
         1,
         Play,
         0},
        {"the enemy is beaten", {.places = 1, .playerField = 1, .enemyField = 0, .enemyReserve = 0}, 0, Win, 0},
        {"the player must pick", {.places = 2, .playerField = 1, .playerReserve = 3, .enemyField = 2}, 0, Pick, 1},
        {"the player picks after the enemy's throw",
         {.places = 1, .playerField = 0, .playerReserve = 1, .enemyField = 0, .enemyReserve = 1},
         1,
         Pick,
         1},
        {"a double battle runs with one creature left",
         {.places = 2, .playerField = 1, .playerReserve = 0, .enemyField = 1},
         0,
         Play,
         0},
        {"the player has nothing left",
         {.places = 1, .playerField = 0, .playerReserve = 0, .enemyField = 1},
         0,
         Lose,
         0},
        // With nothing left on the player's side, an empty enemy field with creatures behind it is no win.
        {"nothing left against a reserve", {.places = 1, .enemyField = 0, .enemyReserve = 2}, 0, Lose, 0},
        {"a wild creature is never replaced",
         {.places = 1, .playerField = 1, .enemyField = 0, .enemyReserve = 1, .isCatching = true},
         0,
         Play,
         0},
    };
    for (const Case& each : cases) {
        const Refill refill = TurnOrder::PlanRefill(each.sides);
        EXPECT_EQ(refill.enemyThrows, each.throws) << each.what;
        EXPECT_EQ(refill.outcome, each.outcome) << each.what;
        EXPECT_EQ(refill.playerPicks, each.picks) << each.what;
    }
}

}  // namespace
}  // namespace vx
