/*
 * Maps field points to cells and back and shortens the time a dig has left, by arithmetic alone.
 */
#include "minigames/digging/DiggingRules.h"

#include <algorithm>
#include <cmath>

namespace vx::DiggingRules {

namespace {

constexpr float HALF_FIELD = 2;

}  // namespace

Vec2i CellAt(const Vec3& localPoint) {
    const int column = static_cast<int>(std::floor(localPoint.x + HALF_FIELD));
    // z = 1.2 gives floor(3.2) = 3 and so row 0, while z = -2 gives row 3.
    const int row = ROWS - 1 - static_cast<int>(std::floor(localPoint.z + HALF_FIELD));
    return {std::clamp(column, 0, COLUMNS - 1), std::clamp(row, 0, ROWS - 1)};
}

Vec3 SiteCenter(int index) {
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    // Site 6 is column 2, row 1, and so lies at (0.5, 0, 0.5).
    return {column - 1.5f, 0, 1.5f - row};
}

bool IsLessThanHourToComplete(DateTime now, DateTime done) {
    return done - now <= TimeSpan::FromHours(1);
}

DateTime HalvedDoneTime(DateTime now, DateTime done) {
    return now + TimeSpan((done - now).Ticks() / 2);
}

}  // namespace vx::DiggingRules
