/*
 * Builds the rotation, stepping and matrix helpers on top of glm. Rotations pass through
 * AngleAxis, AngleBetween and LookRotation, which normalise their input or tolerate zero lengths,
 * so that degenerate vectors give a defined result.
 */
#include "engine/math/Math.h"

namespace vx {

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero keeps a negative step from dividing by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Facing straight up or down, yaw and roll turn about the same axis.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    // Moves -90 to 270, but takes a tiny negative such as -0.00001 to 0 rather than to almost 360.
    const auto wrap = [](float degrees) { return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::normalize(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same turn; the absolute value makes both give the same
    // angle, at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes, so world right, less its part along z,
    // serves instead. When z itself is near the x axis that would shrink too, hence the other
    // cross product.
    if (x == Vec3(0)) x = Normalized(std::abs(z.x) < 0.9f ? RIGHT - z * z.x : glm::cross(UP, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Trs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace vx
