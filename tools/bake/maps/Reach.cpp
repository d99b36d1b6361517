/*
 * Checks that a player starting at one point can get to every destination of a place. A flood fill
 * walks a fine lattice from the start, then shores carry it across between land and water until
 * nothing new can open. The points reached are kept between fills, so each fill only adds to what
 * is known, and at the end all destinations left out are reported together.
 */
#include <set>

#include "bake/maps/Site.h"
#include "base/Error.h"

namespace vx::bake {
namespace {

/// The walk is tried on a lattice of this many points to a cell's side, so that decor can block part of a cell.
constexpr int LATTICE = 3;
constexpr float BODY_RADIUS = 0.22f;
/// How near counts as having got there.
constexpr float ARMS_LENGTH = 0.45f;
constexpr float SURF_JUMP = 2.75f;

class Walk {
public:
    explicit Walk(const Site& site) : _site(site) {}

    void SpreadFrom(Vec2 start) {
        std::vector<Vec2i> open = Near(start);
        // Enter also marks the points it accepts, so the test on the cell must come first: a point
        // across a cell border may be close by and yet behind a wall or cliff.
        std::erase_if(open, [&](Vec2i point) { return CellOf(Place(point)) != CellOf(start) || !Enter(point); });
        while (!open.empty()) {
            const Vec2i from = open.back();
            open.pop_back();
            for (const Heading heading : {Heading::North, Heading::East, Heading::South, Heading::West}) {
                const Vec2i to = from + StepOf(heading);
                const Vec2i cell = CellOf(Place(from));
                // Steps within a cell are free, while a step into the next cell needs the grid to
                // join the two on that side.
                if ((CellOf(Place(to)) == cell || _site.grid.Joins(cell, heading)) && Enter(to)) open.push_back(to);
            }
        }
    }

    bool HasReached(Vec2 place) const {
        return std::ranges::any_of(Near(place), [&](Vec2i point) {
            // Being near is not enough: the limit on the height difference keeps the foot of a
            // high cliff from counting as its top.
            return _reached.contains({point.x, point.y}) &&
                   std::abs(_site.grid.HeightAt(Place(point)) - _site.grid.HeightAt(place)) < -WATER_HEIGHT;
        });
    }

private:
    // Points lie a third apart, at -1/3, 0 and 1/3 from a cell's centre, so none falls on the
    // border at 1/2.
    static Vec2 Place(Vec2i point) { return Vec2(point) / static_cast<float>(LATTICE); }

    static std::vector<Vec2i> Near(Vec2 place) {
        // A square, not a circle. Around (0, 0) the range of 1.35 steps each way gives the points
        // -1 to 1 on both axes.
        return CellRect{glm::ceil((place - ARMS_LENGTH) * float{LATTICE}),
                        glm::floor((place + ARMS_LENGTH) * float{LATTICE})}
            .Cells();
    }

    bool Enter(Vec2i point) {
        // Recorded last, so a blocked point is never taken for a reached one.
        return !_reached.contains({point.x, point.y}) && _site.grid.IsOpen(CellOf(Place(point))) &&
               !_site.IsUnderDecor(Place(point), BODY_RADIUS) && _reached.emplace(point.x, point.y).second;
    }

    const Site& _site;
    std::set<std::pair<int, int>> _reached;
};

/// The land side and the landing point of each shore.
std::vector<std::pair<Vec2, Vec2>> Crossings(const Grid& grid, const std::vector<SpecialAreaDataConfig>& areas) {
    std::vector<std::pair<Vec2, Vec2>> crossings;
    for (const SpecialAreaDataConfig& area : areas) {
        if (area.specialArenaType != SpecialAreaType::Surfing) continue;
        const Vec3 jump = FromEuler(area.localEulerAngles) * FORWARD * SURF_JUMP;
        const Vec2 land(area.localPosition.x, area.localPosition.z);
        const Vec2 water = land + Vec2(jump.x, jump.z);
        const auto isOpenWater = [&](float share) {
            const Vec2i cell = CellOf(glm::mix(land, water, share));
            return grid.IsOpen(cell) && grid[cell].ground->water;
        };
        // With a level facing these lie 0, 1.1, 2.75 and 3.3 from the land point; a share above 1
        // goes on past the landing point.
        Expect(!isOpenWater(0) && isOpenWater(0.4f) && isOpenWater(1) && isOpenWater(1.2f),
               "the shore at ({}, {}) must lie on the last cell of land and face three cells of open water", land.x,
               land.y);
        crossings.emplace_back(land, water);
    }
    return crossings;
}

}  // namespace

void ExpectReachable(const Site& site, Vec2 start, const std::vector<SpecialAreaDataConfig>& areas,
                     const std::vector<Destination>& destinations) {
    Walk walk(site);
    walk.SpreadFrom(start);
    Expect(walk.HasReached(start), "nobody can stand at the start, ({}, {})", start.x, start.y);

    const auto crossings = Crossings(site.grid, areas);
    // A round that changes anything opens at least one more crossing, so this many rounds are
    // enough in whatever order the shores are listed. Three shores in a chain, listed backwards,
    // can need all three.
    for (std::size_t round = 0; round < crossings.size(); ++round) {
        for (const auto& [land, water] : crossings) {
            if (walk.HasReached(land)) walk.SpreadFrom(water);
            if (walk.HasReached(water)) walk.SpreadFrom(land);
        }
    }

    std::vector<std::string> lost;
    for (const auto& [name, point] : destinations) {
        if (!walk.HasReached(point)) lost.push_back(fmt::format("{} at ({}, {})", name, point.x, point.y));
    }
    if (!lost.empty()) Fail("out of reach from the start: {}", fmt::join(lost, ", "));
}

}  // namespace vx::bake
