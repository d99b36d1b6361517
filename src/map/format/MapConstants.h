#pragma once

#include "engine/math/Math.h"

namespace vx::MapConstants {

/// A batch of combined meshes is closed when it reaches either of these.
inline constexpr int MAX_TRIS_CHUNK = 2000;
inline constexpr int MAX_VERT_CHUNK = 4000;

inline const Vec3 CELL_SIZE{1};
inline const Vec3 GRID_SIZE{1};

inline constexpr float CULLING_DISTANCE_MAIN = 9.5f;
inline constexpr float CULLING_DISTANCE_INDOOR = 15;

/// The size of the rectangle of cells that has these two as opposite corners.
inline Vec3 GetScaleOfAreaOnGrid(const Vec3& startPos, const Vec3& endPos) {
    return CELL_SIZE * (glm::abs(startPos - endPos) / CELL_SIZE + 1.0f);
}

inline Vec3 GetCenterOfAreaOnGrid(const Vec3& startPos, const Vec3& endPos) {
    return (startPos + endPos) / 2.0f;
}

}  // namespace vx::MapConstants
