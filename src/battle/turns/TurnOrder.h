#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace vx::TurnOrder {

/// What a status does to its holder's place in a round's order.
enum class Mover { None, First, Last };

/// Highest speed first. Equal speeds keep the order they came in: the player's field before the enemy's, each in
/// field order.
template <class T, class Speed>
void SortBySpeed(std::vector<T>& queue, Speed speed) {
    std::ranges::stable_sort(queue, std::greater<float>{}, speed);
}

/// Walks the queue by place and each creature's statuses by index, moving a holder of a first-mover status to the
/// front and one of a last-mover status to the back. Both counts are read again at every step, since a move changes
/// who stands at a place.
template <class T, class Count, class MoverAt>
void ApplyMovers(std::vector<T>& queue, Count statusCount, MoverAt moverAt) {
    for (std::size_t place = 0; place < queue.size(); ++place) {
        for (int index = 0; index < statusCount(queue[place]); ++index) {
            const Mover mover = moverAt(queue[place], index);
            if (mover == Mover::None) continue;
            T moving = queue[place];
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(place));
            if (mover == Mover::First) {
                queue.insert(queue.begin(), std::move(moving));
            } else {
                queue.push_back(std::move(moving));
            }
        }
    }
}

/// How both sides stand at a round's start.
struct Sides {
    /// Field places of each side.
    int places = 1;
    int playerField = 0;
    int playerReserve = 0;
    int enemyField = 0;
    int enemyReserve = 0;
    /// A wild battle: its creature is never replaced.
    bool isCatching = false;
};

/// What the refill check at a round's start leads to.
struct Refill {
    enum class Outcome {
        /// The round runs with the creatures on the field.
        Play,
        /// The player must send `playerPicks` creatures first.
        Pick,
        Win,
        Lose
    };
    /// The enemy trainer throws this many creatures first.
    int enemyThrows = 0;
    Outcome outcome = Outcome::Play;
    int playerPicks = 0;
};

/// The refill check. A player with nothing left loses, also against an empty enemy field behind which creatures still
/// wait.
Refill PlanRefill(const Sides& sides);

}  // namespace vx::TurnOrder
