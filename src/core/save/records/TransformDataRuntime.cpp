#include "core/save/records/TransformDataRuntime.h"

#include "engine/fields/Fields.h"

namespace vx {
namespace {

constexpr float LOWEST_HEIGHT = -5;
/// No world or room reaches this far from its origin, nor this high: beyond it a damaged file put the player.
constexpr float FARTHEST = 1000;
constexpr float ORIGIN_DISTANCE_SQUARED = 1e-10f;

bool IsOrigin(Vec3 position) {
    return glm::dot(position, position) < ORIGIN_DISTANCE_SQUARED;
}

/// Written so that a coordinate that is no number counts as lost too.
bool IsInAnyWorld(Vec3 position) {
    return std::abs(position.x) <= FARTHEST && std::abs(position.z) <= FARTHEST && position.y >= LOWEST_HEIGHT &&
           position.y <= FARTHEST;
}

}  // namespace

bool TransformDataRuntime::IsDefaultPosition() const {
    return IsOrigin(worldPos) && IsOrigin(indoorPos);
}

void TransformDataRuntime::ForgetLostPositions() {
    if (!IsInAnyWorld(worldPos)) worldPos = Vec3(0);
    if (!IsInAnyWorld(indoorPos)) indoorPos = Vec3(0);
}

void TransformDataRuntime::Describe(Fields& f) {
    f.Add("worldPos", worldPos);
    f.Add("indoorPos", indoorPos);
    f.Add("isSurfing", isSurfing);
    f.Add("currentWorldID", currentWorldID);
    f.Add("currentIndoorID", currentIndoorID);
    f.Add("currentIndoorLayer", currentIndoorLayer);
}

}  // namespace vx
