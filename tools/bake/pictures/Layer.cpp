/*
 * Composes pictures from float pixels with premultiplied alpha. Shapes come in through SDL_image,
 * layers are laid over one another, and the effects then change the result in place. Bevel,
 * outline and shadow read the shape back through Alpha, which is 0 outside the layer, so a shape
 * that touches the border still has a rim there. Outline and shadow collect a coverage per pixel
 * first and leave the blending to Underlay.
 */
#include "bake/pictures/Layer.h"

#include <memory>

#include <SDL_image.h>

#include "base/Error.h"

namespace vx::bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Rgba = glm::vec<4, std::uint8_t>;

const Vec3 BEVEL_SHADE{0.78f, 0.7f, 0.82f};
constexpr float BEVEL_LIGHT = 0.45f;

}  // namespace

Layer Layer::Rasterize(const std::string& svg, Vec2i size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(source, size.x, size.y), SDL_FreeSurface);
    SDL_RWclose(source);
    Expect(surface != nullptr, "cannot be drawn: {}", SDL_GetError());

    Layer layer(size);
    // The surface need not have the size asked for. What it does not reach stays transparent.
    for (int y = 0; y < std::min(size.y, surface->h); ++y) {
        const Rgba* row = static_cast<const Rgba*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->w;
        for (int x = 0; x < std::min(size.x, surface->w); ++x) {
            // Bytes of (255, 0, 0, 128) become about (0.5, 0, 0, 0.5).
            const Vec4 color = Vec4(row[x]) / 255.0f;
            layer.Pixel(x, y) = Vec4(Vec3(color) * color.a, color.a);
        }
    }
    return layer;
}

Bitmap Layer::ToBitmap() const {
    Bitmap bitmap(_size);
    std::ranges::transform(_pixels, bitmap.pixels.begin(), [](const Vec4& pixel) {
        // The floor keeps an empty pixel, whose alpha is 0, from dividing by zero.
        const Vec3 straight = Vec3(pixel) / std::max(pixel.a, 1e-6f);
        return Rgba8::From({straight.r, straight.g, straight.b, pixel.a});
    });
    return bitmap;
}

void Layer::DrawOver(const Layer& top) {
    for (std::size_t i = 0; i < _pixels.size(); ++i) _pixels[i] = top._pixels[i] + _pixels[i] * (1 - top._pixels[i].a);
}

void Layer::DrawInside(const Layer& top) {
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        // The top is scaled by the alpha below it, so that alpha stays as it was: 0.5 under an
        // opaque top gives 1 * 0.5 + 0.5 * 0 = 0.5.
        _pixels[i] = top._pixels[i] * _pixels[i].a + _pixels[i] * (1 - top._pixels[i].a);
    }
}

void Layer::AddBevel(int depth) {
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            Vec4& pixel = Pixel(x, y);
            // A depth of 7 looks 2 pixels right and 7 down; where nothing is drawn there, the full
            // shade applies. The loop never changes an alpha, so neighbours can be read while
            // pixels are written.
            const Vec3 shaded = pixel * Vec4(glm::mix(BEVEL_SHADE, Vec3(1), Alpha(x + depth / 3, y + depth)), 1);
            const float light = BEVEL_LIGHT * (1 - Alpha(x - depth / 5, y - depth / 2));
            // White, premultiplied, is the alpha in all three channels.
            pixel = Vec4(glm::mix(shaded, Vec3(pixel.a), light), pixel.a);
        }
    }
}

void Layer::AddOutline(float width, const Color& color) {
    // An alpha of 1 lets a disc reach just under width + 1, so this square holds all of it.
    const int reach = CeilToInt(width) + 1;
    std::vector<float> coverage(_pixels.size());
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            const float alpha = Alpha(x, y);
            if (alpha == 0) continue;
            // Each pixel of the rim stamps a disc. How much of it is covered says where in it the edge lies.
            const bool isRim = std::min({Alpha(x - 1, y), Alpha(x + 1, y), Alpha(x, y - 1), Alpha(x, y + 1)}) < 0.9f;
            const int radius = isRim ? reach : 0;
            for (int v = std::max(0, y - radius); v <= std::min(_size.y - 1, y + radius); ++v) {
                for (int u = std::max(0, x - radius); u <= std::min(_size.x - 1, x + radius); ++u) {
                    float& covered = coverage[static_cast<std::size_t>(v) * _size.x + u];
                    // With width 2 and alpha 1, a distance of 2 gives 1, 2.5 gives 0.5 and 3 gives
                    // 0. The maximum keeps overlapping discs from adding up.
                    covered = std::max(covered, Clamp01(width + alpha - glm::length(Vec2(u - x, v - y))));
                }
            }
        }
    }
    Underlay(coverage, color);
}

void Layer::AddShadow(int drop, const Color& color) {
    std::vector<float> coverage;
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) coverage.push_back(Alpha(x, y - drop));
    }
    Underlay(coverage, color);
}

float Layer::Alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return 0;
    return _pixels[static_cast<std::size_t>(y) * _size.x + x].a;
}

void Layer::Underlay(const std::vector<float>& coverage, const Color& color) {
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        // Fills what still shows through: an alpha of 0.5 under full coverage by an opaque colour
        // gains 0.5 and becomes 1.
        _pixels[i] += Vec4(color.r, color.g, color.b, 1) * (color.a * coverage[i] * (1 - _pixels[i].a));
    }
}

}  // namespace vx::bake
