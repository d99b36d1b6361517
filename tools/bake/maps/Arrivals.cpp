#include "bake/maps/Site.h"
#include "base/Error.h"
#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

using enum SpecialAreaType;

/// Where a journey puts the player: behind a travel arrow, in front of a door, and inside a room's exit.
constexpr float BEHIND_ARROW = 1.25f;
constexpr float FROM_DOOR = 1;
/// The follower arrives this far to either side.
constexpr float FOLLOWER_SPREAD = 0.7f;
constexpr float BODY_RADIUS = 0.22f;

Vec2 Flat(const Vec3& point) {
    return {point.x, point.z};
}

std::string Text(Vec2 point) {
    const auto rounded = [](float value) { return std::round(value * 100) / 100 + 0.0f; };
    return fmt::format("({:g}, {:g})", rounded(point.x), rounded(point.y));
}

bool IsGround(const Site& site, Vec2 point) {
    const Vec2i cell = CellOf(point);
    return site.grid.IsOpen(cell) && !site.grid[cell].ground->water && !site.IsUnderDecor(point, BODY_RADIUS);
}

/// The player's arrival, and for a way between worlds the follower's too, on free ground.
void ExpectArrival(const Site& site, const SpecialAreaDataConfig& area, Vec2 arrival, float spread) {
    const std::string what =
        fmt::format("the {} at {}", EnumName(area.specialArenaType), Text(Flat(area.localPosition)));
    Expect(!site.grid[CellOf(Flat(area.localPosition))].ground->water, "{} lies on the water", what);
    for (const Vec2& offset : {Vec2(0), Vec2(spread, 0), Vec2(-spread, 0), Vec2(0, spread), Vec2(0, -spread)}) {
        Expect(IsGround(site, arrival + offset), "{} puts the player at {}, where {} is not free", what, Text(arrival),
               Text(arrival + offset));
    }
}

}  // namespace

void ExpectArrivals(const Site& site, const std::vector<SpecialAreaDataConfig>& areas) {
    for (const SpecialAreaDataConfig& area : areas) {
        const Vec2 at = Flat(area.localPosition);
        switch (area.specialArenaType) {
            case Running:
                // The arrow is turned by value2 within the area.
                ExpectArrival(
                    site, area,
                    at - Flat(FromEuler(area.localEulerAngles) * FromEuler(area.value2) * FORWARD) * BEHIND_ARROW,
                    FOLLOWER_SPREAD);
                break;
            case MoveIndoor: ExpectArrival(site, area, at - Vec2(0, FROM_DOOR), 0); break;
            case MoveOutdoor: ExpectArrival(site, area, at + Vec2(0, FROM_DOOR), 0); break;
            case MoveIndoorLayer:
            case MoveIndoorElevator: ExpectArrival(site, area, at, 0); break;
            default: break;
        }
    }
}

}  // namespace vx::bake
