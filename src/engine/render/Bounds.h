/*
 * Gathers points and boxes into one axis-aligned box, with emptiness kept as a minimum above the
 * maximum.
 */
#pragma once

#include <limits>

#include "engine/math/Math.h"

namespace vx {

/// An axis-aligned box. It starts empty.
struct Bounds {
    // Inverted limits let the first point set both corners, and make including an empty box change
    // nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    void Include(const Vec3& point) { min = glm::min(min, point), max = glm::max(max, point); }
    void Include(const Bounds& other) { min = glm::min(min, other.min), max = glm::max(max, other.max); }
    Bounds Grown(float margin) const { return IsEmpty() ? *this : Bounds{min - margin, max + margin}; }

    /// The box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const {
        // An empty box would otherwise turn into a point at the matrix's translation.
        if (IsEmpty()) return *this;
        const Vec3 center = TransformPoint(matrix, Center());
        const Vec3 half = Size() * 0.5f;
        // Absolute values make every axis add to the reach: half sizes (1, 2, 3) turned a quarter
        // about y give (3, 2, 1).
        const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};

}  // namespace vx
