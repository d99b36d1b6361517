#pragma once

#include <functional>

#include "bake/maps/MapSource.h"

namespace vx::bake {

inline constexpr float LEVEL_HEIGHT = 0.6f;
inline constexpr float WATER_HEIGHT = -0.25f;

Vec2i StepOf(Heading heading);
inline float YawOf(Heading heading) {
    return 90.0f * static_cast<float>(heading);
}
inline Vec2i CellOf(Vec2 point) {
    return {FloorToInt(point.x + 0.5f), FloorToInt(point.y + 0.5f)};
}

/// A rectangle of cells, both corners included. x is east and y is the world's z.
struct CellRect {
    Vec2i min{0};
    Vec2i max{0};

    bool Contains(Vec2i cell) const { return glm::clamp(cell, min, max) == cell; }
    Vec2 Center() const { return Vec2(min + max) / 2.0f; }
    Vec2 Size() const { return max - min + 1; }
    /// Row by row from the south.
    std::vector<Vec2i> Cells() const;
};

/// Covers the cells with few rectangles of one value each, leaving out those whose value is negative.
std::vector<std::pair<CellRect, int>> MergeCells(const CellRect& area, const std::function<int(Vec2i)>& valueOf);

struct Cell {
    const LegendEntry* entry = nullptr;
    const GroundKind* ground = nullptr;
    /// Where it is drawn. No two kinds share a height, so that one always covers the other.
    float surface = 0;

    /// Where feet stand, at a ramp's lower end.
    float Floor() const { return ground->water ? WATER_HEIGHT : static_cast<float>(entry->level) * LEVEL_HEIGHT; }
};

/// The cells of a place. Beyond its bounds the outermost cells repeat, so the world has no visible end.
class Grid {
public:
    /// Throws for a ragged grid, an unknown character or an unknown ground.
    Grid(const PlaceSource& place, const MapSet& set);

    const CellRect& Bounds() const { return _bounds; }
    /// The bounds and as much around them as a camera can see.
    const CellRect& Drawn() const { return _drawn; }
    const Cell& operator[](Vec2i cell) const;
    float HeightAt(Vec2 point) const;
    bool IsOpen(Vec2i cell) const { return _bounds.Contains(cell) && !(*this)[cell].entry->solid; }
    /// Whether one can step from an open cell into its open neighbour without a climb, a drop or a shore.
    bool Joins(Vec2i cell, Heading towards) const;
    /// The combine group of what stands at a point.
    int ChunkOf(Vec2 point) const;

private:
    CellRect _bounds;
    CellRect _drawn;
    std::vector<Cell> _cells;
};

}  // namespace vx::bake
