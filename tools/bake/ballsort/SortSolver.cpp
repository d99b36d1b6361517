/*
 * A depth-first search for the moves that sort a position. SolveSort copies the start, and Search
 * changes that one copy move by move, noting each move in path and taking it back at a dead end.
 * On success path therefore holds the solution from first move to last. Arrangements already met
 * are remembered without regard to the order of tubes, which keeps the search from going in
 * circles.
 */
#include "bake/ballsort/SortSolver.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace vx::bake {

namespace {

class Search {
public:
    Search(int height, int mostStates) : _height(height), _mostStates(mostStates) {}

    bool Run(SortPosition& position) {
        if (position.IsSolved()) return true;
        // A known position has failed before or is still being tried further up. Once more than
        // _mostStates distinct positions are stored, new unsorted ones fail too, so false can also
        // mean that the search gave up.
        if (!_seen.insert(Key(position)).second || std::ssize(_seen) > _mostStates) return false;
        const auto& tubes = position.tubes;
        const int n = static_cast<int>(tubes.size());
        std::vector<std::pair<int, int>> moves;
        for (int from = 0; from < n; ++from) {
            if (tubes[from].empty()) continue;
            const bool isOneColour = std::ranges::all_of(tubes[from], [&](int c) { return c == tubes[from].back(); });
            bool triedEmpty = false;
            for (int to = 0; to < n; ++to) {
                if (to == from || std::ssize(tubes[to]) >= _height) continue;
                if (tubes[to].empty()) {
                    // One empty tube is as good as another, and a tube of one colour gains nothing from moving.
                    if (triedEmpty || isOneColour) continue;
                    triedEmpty = true;
                } else if (tubes[to].back() != tubes[from].back()) {
                    continue;
                }
                moves.emplace_back(from, to);
            }
        }
        // Moves onto a matching colour first.
        std::ranges::stable_partition(moves, [&](const auto& move) { return !tubes[move.second].empty(); });
        // The moves are listed in full before the first is made, because tubes refers to the
        // position that this loop changes.
        for (const auto& [from, to] : moves) {
            const int ball = position.tubes[from].back();
            position.tubes[from].pop_back();
            position.tubes[to].push_back(ball);
            path.emplace_back(from, to);
            if (Run(position)) return true;
            // Undone in reverse, so the next move starts from the position for which the list was
            // made.
            path.pop_back();
            position.tubes[to].pop_back();
            position.tubes[from].push_back(ball);
        }
        return false;
    }

    std::vector<std::pair<int, int>> path;

private:
    // Sorting lets positions that differ only in the order of their tubes share a key: {1, 2}, {}
    // and {}, {1, 2} count as one.
    static std::string Key(const SortPosition& position) {
        std::vector<std::string> tubes;
        for (const auto& tube : position.tubes) tubes.emplace_back(tube.begin(), tube.end());
        std::ranges::sort(tubes);
        std::string key;
        for (const std::string& tube : tubes) key += tube + '|';
        return key;
    }

    int _height;
    int _mostStates;
    std::unordered_set<std::string> _seen;
};

}  // namespace

bool SortPosition::IsSolved() const {
    // At height 4 a tube of three equal balls is still unsorted; it needs the fourth.
    return std::ranges::all_of(tubes, [&](const std::vector<int>& tube) {
        return tube.empty() ||
               (std::ssize(tube) == height && std::ranges::all_of(tube, [&](int c) { return c == tube.front(); }));
    });
}

std::optional<std::vector<std::pair<int, int>>> SolveSort(const SortPosition& start, int mostStates) {
    SortPosition position = start;
    Search search(start.height, mostStates);
    if (!search.Run(position)) return std::nullopt;
    return search.path;
}

}  // namespace vx::bake
