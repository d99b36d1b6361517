#pragma once

#include <optional>
#include <vector>

namespace vx::bake {

/// A ball-sort position: the tubes' colours, bottom first, and the height that completes a tube.
struct SortPosition {
    std::vector<std::vector<int>> tubes;
    int height = 4;

    bool IsSolved() const;
};

/// The moves (from, to) that sort the position under the move rule, or nothing when the search finds none within its
/// bound. Tubes are never added.
std::optional<std::vector<std::pair<int, int>>> SolveSort(const SortPosition& start, int mostStates = 2'000'000);

}  // namespace vx::bake
