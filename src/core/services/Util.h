#pragma once

#include <span>
#include <string>

#include "core/services/VazuzeUtils.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "platform/SystemLanguage.h"

namespace vx {

class Camera;
class Canvas;
class Image;

/// Odds and ends for screens.
namespace Util {

using VazuzeUtils::Remap;

inline Color SetAlpha(const Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

/// The vector with one component replaced.
inline Vec3 SetX(const Vec3& vector, float x) {
    return {x, vector.y, vector.z};
}
inline Vec3 SetY(const Vec3& vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vec3 SetZ(const Vec3& vector, float z) {
    return {vector.x, vector.y, z};
}

/// Component by component.
inline Vec3 Multiply(const Vec3& vector, const Vec3& other) {
    return vector * other;
}
inline Vec3 Multiply(const Vec3& vector, float x, float y, float z) {
    return Multiply(vector, {x, y, z});
}
/// Component by component. Where the bounds cross, a component below its minimum still becomes the minimum.
Vec3 Clamp(Vec3 vector, const Vec3& min, const Vec3& max);

/// Gives the image its sprite's size, shrunk evenly until its longer side is at most `size`.
void SetSize(Image& image, float size);

/// The number as creature cards show it: "999 ", "1 K", "2.5 M".
std::string ConvertToString(double value);
/// "01:02:03", without whole days.
std::string ConvertToTimeFormat(double seconds);
std::string_view ToCountryCode(SystemLanguage language);

/// Draws an index by chances in percent; what is left over goes to the last.
int PercentRandom(std::span<const float> percents);

/// These give a position counted from the canvas's middle. Without a camera the main one is used.
Vec3 WorldToCanvasPosition(const Canvas& canvas, const Vec3& worldPosition, const Camera* camera = nullptr);
Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition);

}  // namespace Util

}  // namespace vx
