#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace vx {

/// Writes a text into a picture, without the renderer, centred in an area and shrunk to fit it. The area is in pixels
/// from the picture's top left.
void DrawCaption(Bitmap& bitmap, std::string_view text, const Rect& area, float size, const Color& color);

}  // namespace vx
