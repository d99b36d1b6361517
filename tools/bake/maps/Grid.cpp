/*
 * Turns the text rows of a place into cells and answers where one stands, what joins and which
 * chunk a point belongs to. The constructor resolves each character to a legend entry and a
 * ground, and the cells keep pointers to both, so the place and the map set must outlive the grid.
 * MergeCells works apart from it, on any area and values.
 */
#include "bake/maps/Grid.h"

#include "core/data/Lookup.h"

namespace vx::bake {
namespace {

/// The camera looks north, so it sees further that way.
const Vec2i MARGIN_SOUTH_WEST{3, 3};
const Vec2i MARGIN_NORTH_EAST{3, 6};
constexpr int CHUNK_CELLS = 6;
constexpr float KIND_SPACING = 0.001f;

std::size_t IndexIn(const CellRect& area, Vec2i cell) {
    // Row by row from the south. The cell must lie inside the area: in one 3 wide, the cell 1 east
    // and 1 north of the corner has index 4.
    return (cell.y - area.min.y) * (area.max.x - area.min.x + 1) + cell.x - area.min.x;
}

Cell MakeCell(const LegendEntry& entry, const MapSet& set) {
    Cell cell{&entry, &Lookup(set.grounds, entry.ground, "ground")};
    Expect(entry.level >= 0, "a level is 0 or more");
    // Each later kind lies 0.001 lower, so rank 2 is drawn 0.002 below rank 0 at equal level and
    // lift. Water keeps one height.
    const auto rank = static_cast<float>(std::distance(set.grounds.begin(), set.grounds.find(entry.ground)));
    cell.surface = cell.ground->water ? WATER_HEIGHT : cell.Floor() + cell.ground->lift - rank * KIND_SPACING;
    return cell;
}

}  // namespace

Vec2i StepOf(Heading heading) {
    // Indexed by the heading's number, in the quarter turns that YawOf counts: north, east, south,
    // west.
    const Vec2i steps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return steps[static_cast<int>(heading)];
}

std::vector<Vec2i> CellRect::Cells() const {
    std::vector<Vec2i> cells;
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) cells.emplace_back(x, y);
    }
    return cells;
}

std::vector<std::pair<CellRect, int>> MergeCells(const CellRect& area, const std::function<int(Vec2i)>& valueOf) {
    // The values still to be covered; a cell becomes -1 once a rectangle has taken it.
    std::vector<int> left;
    for (const Vec2i& cell : area.Cells()) left.push_back(valueOf(cell));

    std::vector<std::pair<CellRect, int>> merged;
    for (const Vec2i& start : area.Cells()) {
        const int value = left[IndexIn(area, start)];
        if (value < 0) continue;
        const auto matches = [&](Vec2i cell) { return area.Contains(cell) && left[IndexIn(area, cell)] == value; };
        CellRect rect{start, start};
        while (matches({rect.max.x + 1, start.y})) ++rect.max.x;
        // Having grown east as far as it can, the rectangle takes a row further north only if that
        // whole row matches.
        while (std::ranges::all_of(CellRect{{start.x, rect.max.y + 1}, rect.max + Vec2i(0, 1)}.Cells(), matches))
            ++rect.max.y;
        for (const Vec2i& cell : rect.Cells()) left[IndexIn(area, cell)] = -1;
        merged.emplace_back(rect, value);
    }
    return merged;
}

Grid::Grid(const PlaceSource& place, const MapSet& set) {
    Expect(!place.grid.empty() && !place.grid[0].empty(), "the grid is empty");
    const Vec2i size(place.grid[0].size(), place.grid.size());
    _bounds = _drawn = {place.origin, place.origin + size - 1};
    if (place.kind == PlaceKind::World) _drawn = {_bounds.min - MARGIN_SOUTH_WEST, _bounds.max + MARGIN_NORTH_EAST};

    for (int z = 0; z < size.y; ++z) {
        // The text begins with the northernmost row, while cells are stored from the south: of
        // three rows, z 0 reads the last.
        const std::string& row = place.grid[size.y - 1 - z];
        At(fmt::format("grid row z = {}", z + place.origin.y), [&] {
            Expect(std::ssize(row) == size.x, "has {} cells, the first row {}", row.size(), size.x);
            for (const char mark : row)
                _cells.push_back(MakeCell(Lookup(place.legend, std::string(1, mark), "legend entry"), set));
        });
    }
}

const Cell& Grid::operator[](Vec2i cell) const {
    return _cells[IndexIn(_bounds, glm::clamp(cell, _bounds.min, _bounds.max))];
}

float Grid::HeightAt(Vec2 point) const {
    const Cell& cell = (*this)[CellOf(point)];
    if (!cell.entry->ramp) return cell.Floor();
    // The dot product runs from -0.5 to 0.5 along the rise, adding 0 at the lower edge, 0.3 at the
    // centre and 0.6 at the upper edge.
    return cell.Floor() +
           LEVEL_HEIGHT * (0.5f + glm::dot(point - Vec2(CellOf(point)), Vec2(StepOf(*cell.entry->ramp))));
}

bool Grid::Joins(Vec2i cell, Heading towards) const {
    constexpr float ALMOST_HALF = 0.499f;
    constexpr float SAME_HEIGHT = 0.01f;
    const Vec2 step = StepOf(towards);
    const Vec2 along(step.y, step.x);
    // Heights are compared just before and just beyond the shared edge, at both of its ends. One
    // end is not enough: a ramp rising north beside flat ground to its east is level with it in
    // the south but 0.6 above it in the north.
    return std::ranges::all_of(std::array{-ALMOST_HALF, ALMOST_HALF}, [&](float end) {
        const Vec2 point = Vec2(cell) + along * end;
        return std::abs(HeightAt(point + step * ALMOST_HALF) - HeightAt(point + step * (1 - ALMOST_HALF))) <
               SAME_HEIGHT;
    });
}

int Grid::ChunkOf(Vec2 point) const {
    // Counted from the drawn corner, with points outside pulled in. A drawn width of 14 cells
    // makes 13 / 6 + 1 = 3 chunks a row, so chunk (1, 1) is number 4.
    const Vec2i chunk = (glm::clamp(CellOf(point), _drawn.min, _drawn.max) - _drawn.min) / CHUNK_CELLS;
    return chunk.y * ((_drawn.max.x - _drawn.min.x) / CHUNK_CELLS + 1) + chunk.x;
}

}  // namespace vx::bake
