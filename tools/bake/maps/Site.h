#pragma once

#include "bake/maps/Grid.h"
#include "bake/maps/PieceLibrary.h"
#include "engine/render/Bitmap.h"

namespace vx::bake {

/// One place while it is being built. The steps below run in this order, each adding to `layout`.
struct Site {
    const MapSet& set;
    const PlaceSource& place;
    PieceLibrary& pieces;
    Grid grid{place, set};
    MapLayoutDataConfig layout{};

    /// Whether the collider of some placed decor is within `margin` of the point.
    bool IsUnderDecor(Vec2 point, float margin) const;
};

/// Tiles and water planes.
void LayGround(Site& site);
/// The placed decor with its colliders, then what the legend and the grounds scatter.
void PlantDecor(Site& site);
/// Floors, ramps, solid cells, and fences along cliffs, shores and the bounds.
void RaiseColliders(Site& site);
/// The picture of a world on the map screen. It covers the grid exactly.
Bitmap DrawChart(const Site& site);

/// Something that the player must be able to get to.
struct Destination {
    std::string name;
    Vec2 point{0};
};

/// Throws unless every destination can be reached from `start` on foot, by breaking walls or by surfing from the
/// shores.
void ExpectReachable(const Site& site, Vec2 start, const std::vector<SpecialAreaDataConfig>& areas,
                     const std::vector<Destination>& destinations);

/// Throws unless the journeys through the doors, exits, stairs, elevators and travel areas arrive on free ground,
/// and none of those lies on the water.
void ExpectArrivals(const Site& site, const std::vector<SpecialAreaDataConfig>& areas);

}  // namespace vx::bake
