#pragma once

#include "base/DateTime.h"
#include "engine/math/Math.h"

namespace vx {

/// Where the sites of the dig field lie and how a dig's time is cut short, without a scene.
namespace DiggingRules {

inline constexpr int COLUMNS = 4;
inline constexpr int ROWS = 4;

/// Sites are numbered along the rows, row 0 first.
constexpr int SiteIndex(int column, int row) {
    return column + COLUMNS * row;
}
constexpr bool IsValidXY(int column, int row) {
    return column >= 0 && column < COLUMNS && row >= 0 && row < ROWS;
}

/// The cell (column, row) under a point of the field's own space. The field spans -2 to 2 along x and z, one unit a
/// cell, with row 0 along its +z edge; a point beyond it falls in the nearest edge cell.
Vec2i CellAt(const Vec3& localPoint);
/// The middle of a site in the field's own space.
Vec3 SiteCenter(int index);

/// An hour left, or less, lets an ad finish the dig.
bool IsLessThanHourToComplete(DateTime now, DateTime done);
/// Halves the time that is left.
DateTime HalvedDoneTime(DateTime now, DateTime done);

}  // namespace DiggingRules

}  // namespace vx
