#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "minigames/nodeconnect/NodeData.h"

namespace vx {

/// The rules of the honeycomb that need no scene: 5 columns of 3 cells, row 0 on top, odd columns half a cell higher.
/// Directions run clockwise from 0, straight up.
namespace NodePuzzle {

inline constexpr int ROW = 3;
inline constexpr int COL = 5;
inline constexpr int SIDES = 6;

inline constexpr std::array<int, SIDES> hexagonRowOffsets_Odd{-1, -1, 0, 1, 0, -1};
inline constexpr std::array<int, SIDES> hexagonColOffsets_Odd{0, 1, 1, 0, -1, -1};
inline constexpr std::array<int, SIDES> hexagonRowOffsets_Even{-1, 0, 1, 1, 1, 0};
inline constexpr std::array<int, SIDES> hexagonColOffsets_Even{0, 1, 1, 0, -1, -1};

/// A layout by column, rows in order.
using Column = std::array<NodeData, ROW>;
using Layout = std::vector<Column>;
/// How many turns of 60 degrees each cell has been given, by column and row.
using Turns = std::array<std::array<int, ROW>, COL>;

/// The cell next to (row, col) in direction `dir` as (row, col), or nothing off the grid.
std::optional<Vec2i> Neighbour(int row, int col, int dir);
/// The side of the neighbour that faces side `dir`.
constexpr int Facing(int dir) {
    return (dir + SIDES / 2) % SIDES;
}

/// The directions that a node's pipe ends point in after `turns` clockwise turns.
std::array<bool, SIDES> PipesAfter(const NodeData& node, int turns);
/// Whether every pipe end of every static node meets a pipe end of a shown neighbour: what wins the puzzle.
bool StaticEndsMet(const Layout& layout, const Turns& turns);
/// Turns that win, found by search over the dynamic nodes that a static end points at; nothing when none do.
std::optional<Turns> Solve(const Layout& layout);
/// Throws an Error naming the first broken rule: the shape, a static and a dynamic node, distinct directions from 0
/// to 5, static ends that point at shown cells, a way to win and a start that has not won yet.
void Check(const Layout& layout);

}  // namespace NodePuzzle

}  // namespace vx
