#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees. Nothing here turns a zero into a NaN.
namespace vx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

/// Rounds half to even.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}
inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The point `t` of the way from `from` to `to`, with `t` clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// How far `value` lies between `from` and `to`, clamped to [0, 1]; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class V>
float SquaredLength(const V& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or zero for a vector shorter than 1e-5.
template <class V>
V Normalized(const V& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V(0);
}

/// Steps towards the target without passing it.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// The share of its lag that a damped value makes up in `seconds`: nearly two thirds in `dampTime`, all without
/// damping.
inline float DampingShare(float dampTime, float seconds) {
    return dampTime > 0 ? 1 - std::exp(-seconds / dampTime) : 1;
}

/// What to add to each of the angles `from` to reach `to` the shorter way round.
inline Vec3 ShortestTurn(const Vec3& from, const Vec3& to) {
    return 180.0f - glm::mod(180.0f - (to - from), 360.0f);
}

/// Euler angles are applied about z, then x, then y. Positive yaw turns +z towards +x.
Quat FromEuler(const Vec3& degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
float AngleBetween(const Quat& a, const Quat& b);

/// The rotation that faces along `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = UP);

/// The matrix that scales, then rotates, then moves.
Mat4 Trs(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1);
}

/// An axis-aligned rectangle given by its lowest and highest corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// What it shares with another.
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

}  // namespace vx
