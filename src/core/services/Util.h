#pragma once

#include <span>
#include <string>

#include "engine/math/Math.h"
#include "platform/SystemLanguage.h"

namespace vx {

class Camera;
class Canvas;
class Image;

/// Odds and ends for screens.
namespace Util {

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
