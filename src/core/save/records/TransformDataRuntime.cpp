#include "core/save/records/TransformDataRuntime.h"

#include "engine/fields/Fields.h"

namespace vx {
namespace {

constexpr float LOWEST_HEIGHT = -5;
constexpr float ORIGIN_DISTANCE_SQUARED = 1e-10f;

bool IsOrigin(Vec3 position) {
    return glm::dot(position, position) < ORIGIN_DISTANCE_SQUARED;
}

}  // namespace

bool TransformDataRuntime::IsDefaultPosition() const {
    return IsOrigin(worldPos) && IsOrigin(indoorPos);
}

void TransformDataRuntime::ForgetFallenPositions() {
    if (worldPos.y < LOWEST_HEIGHT) worldPos = Vec3(0);
    if (indoorPos.y < LOWEST_HEIGHT) indoorPos = Vec3(0);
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
