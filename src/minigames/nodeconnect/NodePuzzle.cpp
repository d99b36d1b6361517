/*
 * Holds the puzzle's rules as plain functions over a layout and a table of turns, without any
 * scene objects. Neighbour and PipesAfter supply the geometry, StaticEndsMet combines them into
 * the winning test, and Solve tries turns until that test passes. Check uses all of these to
 * reject bad layouts. Cells travel as Vec2i with the row in x and the column in y, whereas layouts
 * and turns are indexed by column first.
 */
#include "minigames/nodeconnect/NodePuzzle.h"

#include <algorithm>

#include "base/Error.h"

namespace vx::NodePuzzle {

namespace {

bool IsShown(const Layout& layout, Vec2i cell) {
    return layout[cell.y][cell.x].canShow;
}

/// The dynamic cells that some static pipe end points at: the only ones whose turn decides the win.
std::vector<Vec2i> DecidingCells(const Layout& layout) {
    std::vector<Vec2i> cells;
    for (int col = 0; col < COL; ++col) {
        for (int row = 0; row < ROW; ++row) {
            const NodeData& node = layout[col][row];
            if (!node.canShow || node.nodeType != NodeType::Static) continue;
            for (int dir : node.pipeIDs) {
                const auto next = Neighbour(row, col, dir);
                // An end that points at nothing adds no cell to turn; StaticEndsMet fails such a
                // layout by itself.
                if (!next || !IsShown(layout, *next)) continue;
                const NodeData& other = layout[next->y][next->x];
                // Two sources may point at the same cell. Listing it twice would multiply the
                // search by six for nothing, since the later entry overwrites the earlier turn.
                if (other.nodeType == NodeType::Dynamic && std::ranges::find(cells, *next) == cells.end()) {
                    cells.push_back(*next);
                }
            }
        }
    }
    return cells;
}

bool Search(const Layout& layout, const std::vector<Vec2i>& cells, std::size_t index, Turns& turns) {
    // Tries all combinations depth first, up to 6 to the power of the cell count: 3 cells need at
    // most 216 tests. With no cells the start position is tested once.
    if (index == cells.size()) return StaticEndsMet(layout, turns);
    const Vec2i cell = cells[index];
    for (int turn = 0; turn < SIDES; ++turn) {
        turns[cell.y][cell.x] = turn;
        if (Search(layout, cells, index + 1, turns)) return true;
    }
    // Puts the cell back to unturned, so a failed search leaves the table as it was given.
    turns[cell.y][cell.x] = 0;
    return false;
}

}  // namespace

std::optional<Vec2i> Neighbour(int row, int col, int dir) {
    // Columns are staggered, so the offsets depend on the parity of the starting column. Direction
    // 1 from (1, 1) gives (0, 2), and direction 4 from there leads back to (1, 1). The direction
    // must be 0 to 5, as it indexes the tables unchecked.
    const bool odd = col % 2 == 1;
    const int r = row + (odd ? hexagonRowOffsets_Odd : hexagonRowOffsets_Even)[dir];
    const int c = col + (odd ? hexagonColOffsets_Odd : hexagonColOffsets_Even)[dir];
    if (r < 0 || r >= ROW || c < 0 || c >= COL) return std::nullopt;
    return Vec2i(r, c);
}

std::array<bool, SIDES> PipesAfter(const NodeData& node, int turns) {
    std::array<bool, SIDES> pipes{};
    // The double remainder also wraps negative turns: end 5 after 2 turns points to 1, and end 1
    // after -3 turns points to 4.
    for (int dir : node.pipeIDs) pipes[((dir + turns) % SIDES + SIDES) % SIDES] = true;
    return pipes;
}

bool StaticEndsMet(const Layout& layout, const Turns& turns) {
    for (int col = 0; col < COL; ++col) {
        for (int row = 0; row < ROW; ++row) {
            const NodeData& node = layout[col][row];
            if (!node.canShow || node.nodeType != NodeType::Static) continue;
            const auto pipes = PipesAfter(node, turns[col][row]);
            for (int dir = 0; dir < SIDES; ++dir) {
                if (!pipes[dir]) continue;
                const auto next = Neighbour(row, col, dir);
                if (!next || !IsShown(layout, *next)) return false;
                // Power needs no test, because a source is always powered and so any joint at its
                // ends is too. The neighbour may itself be a source.
                if (!PipesAfter(layout[next->y][next->x], turns[next->y][next->x])[Facing(dir)]) return false;
            }
        }
    }
    return true;
}

std::optional<Turns> Solve(const Layout& layout) {
    Turns turns{};
    if (Search(layout, DecidingCells(layout), 0, turns)) return turns;
    return std::nullopt;
}

void Check(const Layout& layout) {
    // Comes first because the column count is not fixed by the type, and all the indexing below
    // relies on it.
    Expect(layout.size() == COL, "a layout has {} columns, not {}", COL, layout.size());
    int statics = 0;
    int dynamics = 0;
    for (int col = 0; col < COL; ++col) {
        for (int row = 0; row < ROW; ++row) {
            const NodeData& node = layout[col][row];
            if (!node.canShow) continue;
            (node.nodeType == NodeType::Static ? statics : dynamics)++;
            Expect(!node.pipeIDs.empty() && node.pipeIDs.size() <= SIDES,
                   "the node at row {}, column {} needs 1 to 6 "
                   "pipe ends",
                   row, col);
            for (std::size_t i = 0; i < node.pipeIDs.size(); ++i) {
                const int dir = node.pipeIDs[i];
                Expect(dir >= 0 && dir < SIDES, "the node at row {}, column {} has a pipe end in direction {}", row,
                       col, dir);
                // A repeated direction would make a source unwinnable on the board: ends {2, 2}
                // count as two, but only one pipe image can ever be joined.
                Expect(std::count(node.pipeIDs.begin(), node.pipeIDs.end(), dir) == 1,
                       "the node at row {}, column {} names direction {} twice", row, col, dir);
                // Ends of dynamic nodes may point off the grid or at hidden cells, since turning
                // moves them.
                if (node.nodeType != NodeType::Static) continue;
                const auto next = Neighbour(row, col, dir);
                Expect(next && IsShown(layout, *next),
                       "the source at row {}, column {} points in direction {} at no node, so it can never be joined",
                       row, col, dir);
            }
        }
    }
    Expect(statics > 0, "a layout needs a source");
    Expect(dynamics > 0, "a layout needs a node to turn");
    Expect(!StaticEndsMet(layout, Turns{}), "the layout is solved before the first turn");
    // Runs last, as it is the costliest test and needs the directions already proven to be in
    // range.
    Expect(Solve(layout).has_value(), "no turns join every end of the sources");
}

}  // namespace vx::NodePuzzle
