#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"

namespace vx::drive {

/// A way over the ground of whatever map is shown, found on a fine grid that is felt out with rays: straight down for
/// the height of each cell, and across at knee height between neighbours for the fences and walls that stand between
/// them. It knows nothing of the map's format, so it serves worlds, rooms and floors alike. Cells are probed only as
/// the search reaches them, so a short way costs little.
class GroundPath {
public:
    static constexpr float CELL = 0.25f;
    /// How far the search may spread before it gives up, in cells.
    static constexpr int MOST_CELLS = 160000;

    /// Points on the ground, from the start's cell to one within `near` of the goal, straightened where nothing is in
    /// between; the cell nearest the goal when none is that near. Empty when the start itself cannot be stood on and
    /// has no free neighbour. `avoid` are points whose surroundings cost more, such as creatures that would start a
    /// battle on the way.
    std::vector<Vec2> Find(Vec2 start, Vec2 goal, float near, const std::vector<Vec2>& avoid = {});
    /// Whether a character could stand at the point.
    bool IsFree(Vec2 point);

private:
    struct Cell {
        int x = 0;
        int z = 0;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        size_t operator()(const Cell& c) const { return std::hash<long long>()((long long)c.x << 32 ^ (unsigned)c.z); }
    };
    struct Sample {
        /// Nothing to stand on: water, a steep face or the void.
        bool ground = false;
        float height = 0;
    };

    static Cell CellOf(Vec2 point);
    static Vec2 Middle(Cell cell);
    const Sample& SampleOf(Cell cell);
    bool IsFree(Cell cell);
    bool CanStep(Cell from, Cell to);
    bool IsClearLine(Vec2 from, Vec2 to);
    std::vector<Vec2> Straighten(const std::vector<Cell>& cells, Vec2 goal, const std::vector<Vec2>& avoid);

    std::unordered_map<Cell, Sample, CellHash> _samples;
    std::unordered_map<Cell, bool, CellHash> _free;
};

}  // namespace vx::drive
