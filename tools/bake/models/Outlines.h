#pragma once

#include "bake/models/Polygon.h"
#include "bake/models/Shape.h"

namespace vx::bake {

/// The polygon of a puff, slab or paint at its size. `library` holds the named outlines. With `length`, the outline
/// is scaled to that height.
Polygon OutlineOf(const Shape& shape, const Json& library, float tolerance, std::optional<float> length = {});

/// How many straight sides keep a circle within the tolerance.
int SidesFor(float radius, float tolerance);

}  // namespace vx::bake
