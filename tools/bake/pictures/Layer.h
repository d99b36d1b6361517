#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace vx::bake {

/// Pixels being composed into a picture, with the effects that the rasteriser lacks. Rows run from the top.
class Layer {
public:
    explicit Layer(Vec2i size) : _size(size), _pixels(static_cast<std::size_t>(size.x * size.y), Vec4(0)) {}

    /// Draws a document of plain shapes.
    static Layer Rasterize(const std::string& svg, Vec2i size);
    Bitmap ToBitmap() const;

    void DrawOver(const Layer& top);
    /// Draws only where something has been drawn already.
    void DrawInside(const Layer& top);

    /// Lights the upper rim of what is drawn and shades the lower one.
    void AddBevel(int depth);
    void AddOutline(float width, const Color& color);
    void AddShadow(int drop, const Color& color);

private:
    Vec4& Pixel(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
    float Alpha(int x, int y) const;
    /// Puts a colour behind what is drawn, as strong as `coverage` says for each pixel.
    void Underlay(const std::vector<float>& coverage, const Color& color);

    Vec2i _size;
    /// Premultiplied.
    std::vector<Vec4> _pixels;
};

}  // namespace vx::bake
