#pragma once

#include <string>

#include "base/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace vx {

class Material;

/// Small texts and sums that many screens and maps need.
namespace VazuzeUtils {

/// "90 Mins" or "1 Days 60 Mins".
std::string FromMinToHrsMin(int minutes);
/// "2d 3h 5m ", without the days or hours when there are none.
std::string GetTimeLeft(TimeSpan span);
/// The ending for a place counted from 0: "st", "nd", "rd" and then always "th".
std::string GetOrdinalNumber(int id);
/// 1 for 0, and 0 for a negative number.
int CountNumberDigit(int number);

/// Each material's address in decimal followed by the chunk, all run together: a name, which different lists can
/// share (material 1 in chunk 12 and material 11 in chunk 2), so never a key. Empty without materials.
std::string GetUniqueIDForSharedMats(const std::vector<Asset<Material>>& materials, int chunk);
std::string GetUniqueIDForChunkTile(const Vec3& startPos, const Vec3& endPos, const Vec3& eulerAngles);

/// How much to shrink what was made for the target aspect on a narrower screen.
inline float GetAspectFactor(float targetAspect, float currentAspect) {
    return targetAspect < currentAspect ? 1 : currentAspect / targetAspect;
}

/// The larger of the two ratios between the axes.
inline float GetAspectFit(Vec2 target, Vec2 current) {
    return std::max(target.x / current.x, target.y / current.y);
}

/// Not clamped.
inline float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

template <class Vector>
float DistancePow2(const Vector& a, const Vector& b) {
    return SquaredLength(a - b);
}

}  // namespace VazuzeUtils

}  // namespace vx
