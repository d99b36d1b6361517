/*
 * Small stateless helpers for sizes, texts, weighted draws and canvas positions. The world and
 * screen conversions both reduce their input to a fraction of the view and leave the last step to
 * ViewportToCanvasPosition.
 */
#include "core/services/Util.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/TimeSpan.h"
#include "core/services/ShortScale.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace vx {

// clang-format off
/// By SystemLanguage.
constexpr std::array COUNTRY_CODES{
    "ZA", "SA", "US", "BY", "BJ", "ES", "CN", "HK", "DK", "BE", "US", "EE", "FU", "FI", "FR", "DE", "JR", "IL",
    "HU", "IS", "ID", "IT", "JP", "KR", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SP", "SK", "SI", "ES", "SE",
    "TH", "TR", "UA", "VN", "CN", "CN", "US"};
// clang-format on

Vec3 Util::Clamp(Vec3 vector, const Vec3& min, const Vec3& max) {
    // The minimum is tested first. With min 5 and max 3, a 4 becomes 5 but a 6 becomes 3.
    for (int i = 0; i < Vec3::length(); ++i) vector[i] = vector[i] < min[i] ? min[i] : std::min(vector[i], max[i]);
    return vector;
}

void Util::SetSize(Image& image, float size) {
    // Starting from the native size keeps repeated calls from shrinking an already shrunk image.
    image.SetNativeSize();
    RectTransform& rect = RectTransform::Of(image.GetObject());
    const float longerSide = std::max(rect.Size().x, rect.Size().y);
    // One factor for both axes keeps the proportions: 400 x 200 with size 100 becomes 100 x 50.
    if (longerSide > size) rect.SetSize(rect.Size() * (size / longerSide));
}

std::string Util::ConvertToString(double value) {
    return ShortScale::ParseDouble(value, 1000, true);
}

std::string Util::ConvertToTimeFormat(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string_view Util::ToCountryCode(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // A negative value turns into a huge index in the cast, so it also gets the last entry.
    return index < COUNTRY_CODES.size() ? COUNTRY_CODES[index] : COUNTRY_CODES.back();
}

// With 20, 30 and 50, a draw of 0.4 passes the sum 0.2 and stops at 0.5, giving 1. The last chance
// is never read, and an empty list gives -1.
int Util::PercentRandom(std::span<const float> percents) {
    const float draw = Random::Shared().Value();
    const int last = static_cast<int>(percents.size()) - 1;
    float sum = 0;
    for (int i = 0; i < last; ++i) {
        sum += percents[i] / 100;
        if (draw <= sum) return i;
    }
    return last;
}

Vec3 Util::WorldToCanvasPosition(const Canvas& canvas, const Vec3& worldPosition, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    Expect(camera, "there is no camera");
    return ViewportToCanvasPosition(canvas, Vec2(camera->WorldToScreen(worldPosition)) / Vec2(camera->PixelSize()));
}

Vec3 Util::ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition) {
    // The middle of the view is 0.5, so on a canvas 800 wide a fraction of 0.75 gives x = 200.
    return {(viewportPosition - 0.5f) * RectTransform::RectOf(&canvas.GetObject()).Size(), 0};
}

Vec3 Util::ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
    return ViewportToCanvasPosition(canvas, screenPosition / Vec2(Screen::Size()));
}

}  // namespace vx
