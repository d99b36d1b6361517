/*
 * Builds the collision shapes of a site's terrain and appends them to its layout: blocks under
 * open cells, tilted slabs for ramps, walls for closed cells and thin fences where open neighbours
 * do not join. RaiseColliders first finds the height that walls and fences share, so it must see
 * all cells before it adds either.
 */
#include "bake/maps/Site.h"

namespace vx::bake {
namespace {

constexpr float BEDROCK = -2;
constexpr float HEADROOM = 3;
constexpr float FENCE_THICKNESS = 0.1f;
constexpr float RAMP_THICKNESS = 0.2f;
constexpr int NONE = -1;

void AddBlock(Site& site, Vec2 center, Vec2 size, float top) {
    // From BEDROCK up to top: a top of 0.6 gives height 2.6 around y -0.7.
    site.layout.mapColliderDatas.push_back(
        {.center = {center.x, (top + BEDROCK) / 2, center.y}, .size = {size.x, top - BEDROCK, size.y}});
}

void AddRamp(Site& site, Vec2i at, Heading rising) {
    const Vec3 angles(-glm::degrees(std::atan(LEVEL_HEIGHT)), YawOf(rising), 0);
    // The height at a ramp's centre is half its rise. Moving the slab down its own normal by half
    // its thickness puts the upper face on the walking surface.
    const Vec3 middle(at.x, site.grid.HeightAt(at), at.y);
    site.layout.mapColliderDatas.push_back({.localEulerAngles = angles,
                                            .center = middle - FromEuler(angles) * UP * (RAMP_THICKNESS / 2),
                                            .size = {1, RAMP_THICKNESS, std::hypot(1.0f, LEVEL_HEIGHT)}});
}

/// Along the north or the east side of the cells, one line of the grid at a time.
void AddFences(Site& site, Heading side, float top) {
    const Grid& grid = site.grid;
    const Vec2i step = StepOf(side);
    const auto lineWithAFence = [&](Vec2i cell) {
        // The row or column number serves as the value, so fences merge along a line but never
        // across two.
        const Vec2i line = (cell - grid.Bounds().min) * step;
        return grid.IsOpen(cell) && grid.IsOpen(cell + step) && !grid.Joins(cell, side) ? line.x + line.y : NONE;
    };
    for (const auto& [rect, line] : MergeCells(grid.Bounds(), lineWithAFence)) {
        // The mix takes the thickness along step and the length across it: four cells fenced to
        // the north give 4 by 0.1.
        AddBlock(site, rect.Center() + Vec2(step) / 2.0f, glm::mix(rect.Size(), Vec2(FENCE_THICKNESS), Vec2(step)),
                 top);
    }
}

}  // namespace

void RaiseColliders(Site& site) {
    const Grid& grid = site.grid;
    float top = HEADROOM;
    for (const Vec2i& at : grid.Bounds().Cells()) {
        top = std::max(top, grid[at].Floor() + HEADROOM);
        if (grid[at].entry->ramp) AddRamp(site, at, *grid[at].entry->ramp);
    }
    const auto storey = [&](Vec2i at) {
        // Water takes 0 and land its level plus 1, which keeps level 0 from merging with water.
        return !grid.IsOpen(at) ? NONE : grid[at].ground->water ? 0 : grid[at].entry->level + 1;
    };
    for (const auto& [rect, value] : MergeCells(grid.Bounds(), storey))
        AddBlock(site, rect.Center(), rect.Size(), grid[rect.min].Floor());

    // One cell wider on each side. Cells outside the bounds are not open, so this ring closes the
    // map.
    const CellRect walledIn{grid.Bounds().min - 1, grid.Bounds().max + 1};
    for (const auto& [rect, value] : MergeCells(walledIn, [&](Vec2i at) { return grid.IsOpen(at) ? NONE : 0; })) {
        AddBlock(site, rect.Center(), rect.Size(), top);
    }
    AddFences(site, Heading::North, top);
    AddFences(site, Heading::East, top);
}

}  // namespace vx::bake
