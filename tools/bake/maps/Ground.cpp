/*
 * Turns the grid of a place into ground tiles and water planes in the site's layout. The work goes
 * by meetings, the points where four cells touch: the lowest surface at every meeting is laid
 * first in merged rectangles, then each higher surface at a meeting gets one edge tile, and ramps
 * get their steps last. Tiles are named by keys, under which the piece library makes each mesh
 * once.
 */
#include "bake/maps/Site.h"
#include "bake/maps/TileMeshes.h"

namespace vx::bake {
namespace {

using Corner = EdgeShape::Corner;
using Meeting = std::array<const Cell*, 4>;

/// The four cells around the north-east corner of a cell, in the order of EdgeShape.
Meeting MeetingAt(const Grid& grid, Vec2i cell) {
    // Counter-clockwise from the south-west. LayEdge relies on neighbours in this array, the last
    // and the first included, being neighbours on the ground.
    return {&grid[cell], &grid[cell + Vec2i(1, 0)], &grid[cell + Vec2i(1, 1)], &grid[cell + Vec2i(0, 1)]};
}

const Cell& Lowest(const Meeting& meeting) {
    // The second dereference leads to the cell itself, so the result outlives a temporary meeting.
    return **std::ranges::min_element(meeting, {}, &Cell::surface);
}

Vec3 PointAt(Vec2 cell, float y) {
    // Cell centres lie on whole numbers: the meeting named by cell (3, 4) is at (3.5, 4.5).
    return {cell.x + 0.5f, y, cell.y + 0.5f};
}

MapLayoutTileGODataConfig& AddTile(Site& site, const std::string& key, const Vec3& position, float yaw) {
    return site.layout.mapTileGODatas.emplace_back(MapLayoutTileGODataConfig{
        site.set.type, key, site.grid.ChunkOf({position.x, position.z}), position, {0, yaw, 0}, Vec3(1)});
}

/// Under every meeting point lies its lowest ground, stretched over as many as possible.
void LayBase(Site& site, const CellRect& meetings) {
    std::vector<const Cell*> lows;
    const auto numberOfLowest = [&](Vec2i cell) {
        const Cell& lowest = Lowest(MeetingAt(site.grid, cell));
        const auto number = std::ranges::find(lows, lowest.surface, &Cell::surface) - lows.begin();
        if (number == std::ssize(lows)) lows.push_back(&lowest);
        return static_cast<int>(number);
    };
    for (const auto& [rect, number] : MergeCells(meetings, numberOfLowest)) {
        const Cell& cell = *lows[number];
        const Vec3 center = PointAt(rect.Center(), cell.surface);
        if (cell.ground->water) {
            site.layout.waterDatas.push_back({center, Vec3(0), {rect.Size().x, 1, rect.Size().y}});
            continue;
        }
        site.pieces.NeedTile(cell.entry->ground, *cell.ground, true, [&] { return PlainTile(*cell.ground); });
        auto& tile = AddTile(site, cell.entry->ground, center, 0);
        tile.startGreedyPos = PointAt(rect.min, cell.surface);
        tile.endGreedyPos = PointAt(rect.max, cell.surface);
    }
}

void LayEdge(Site& site, Vec2i at, const Meeting& meeting, const Cell& layer) {
    // Rounded up to the centimetre, so that sides of nearly one height share a tile.
    const int centimetres = CeilToInt((layer.surface - Lowest(meeting).surface) * 100);
    EdgeShape shape{.drop = static_cast<float>(centimetres) / 100, .standsInWater = Lowest(meeting).ground->water};
    const auto isOwn = [&](int corner) { return meeting[corner % 4]->surface == layer.surface; };
    for (int i = 0; i < 4; ++i) {
        // A higher cell covers the layer only beside an own corner. For layer 1, heights 1, 2, 0,
        // 0 make corner 1 Covered, but in 1, 0, 2, 0 the higher corner 2 is Outside.
        const bool isCovered = meeting[i]->surface > layer.surface && (isOwn(i + 1) || isOwn(i + 3));
        shape.corners[i] = isOwn(i) ? Corner::Own : isCovered ? Corner::Covered : Corner::Outside;
    }

    // One tile serves a shape in all four directions.
    int quarterTurns = 0;
    auto turned = shape.corners;
    for (int turns = 1; turns < 4; ++turns) {
        std::rotate(turned.rbegin(), turned.rbegin() + 1, turned.rend());
        // The smallest of the four rotations names the shape, and a tie keeps the fewest turns.
        // Each rotation moves the corners one place counter-clockwise, which the tile's clockwise
        // yaw undoes.
        if (turned < shape.corners) shape.corners = turned, quarterTurns = turns;
    }
    // NeedTile ignores `make` for a known key, so whatever alters the mesh must be part of the
    // key.
    std::string key = layer.entry->ground + '-';
    for (const Corner corner : shape.corners) key += static_cast<char>(corner);
    key += fmt::format("-{}{}", centimetres, shape.standsInWater ? "-shore" : "");
    site.pieces.NeedTile(key, *layer.ground, false, [&] { return EdgeTile(*layer.ground, shape); });
    AddTile(site, key, PointAt(at, layer.surface), 90.0f * static_cast<float>(quarterTurns));
}

}  // namespace

void LayGround(Site& site) {
    // A meeting bears the name of its south-west cell, so the western and southern borders need
    // one more row of names.
    const CellRect meetings{site.grid.Drawn().min - 1, site.grid.Drawn().max};
    LayBase(site, meetings);
    for (const Vec2i& at : meetings.Cells()) {
        const Meeting meeting = MeetingAt(site.grid, at);
        for (const Cell* const& layer : meeting) {
            // Compares addresses within the array, hence the reference to the pointer. Surfaces 0,
            // 1, 2, 2 give two edges, not three.
            const bool isFirstOfItsLayer = &*std::ranges::find(meeting, layer->surface, &Cell::surface) == &layer;
            if (isFirstOfItsLayer && layer->surface > Lowest(meeting).surface) LayEdge(site, at, meeting, *layer);
        }
    }
    for (const Vec2i& at : site.grid.Bounds().Cells()) {
        const Cell& cell = site.grid[at];
        if (!cell.entry->ramp) continue;
        const std::string key = cell.entry->ground + "-steps";
        site.pieces.NeedTile(key, *cell.ground, false, [&] { return StepsTile(*cell.ground); });
        AddTile(site, key, {at.x, cell.Floor(), at.y}, YawOf(*cell.entry->ramp));
    }
}

}  // namespace vx::bake
