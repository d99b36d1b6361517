#pragma once

#include <deque>

#include "bake/models/Part.h"
#include "bake/models/Recipe.h"
#include "engine/model/Skeleton.h"
#include "engine/render/Mesh.h"

namespace vx::bake {

/// Drops the triangles that lie wholly inside a shape that moves with them.
void RemoveHidden(std::deque<Part>& parts);

/// Darkens undersides and the places where shapes crowd each other.
void Shade(std::deque<Part>& parts, float strength);

/// Joins the parts into one mesh with a sub-mesh for each of the slots. Texture coordinates are a box projection in
/// model units.
Mesh Weld(const std::deque<Part>& parts, const Skeleton& skeleton, const std::vector<std::string>& slots, bool withUvs);

}  // namespace vx::bake
