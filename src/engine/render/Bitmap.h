#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace vx {

/// A colour in four bytes.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Clamps each channel and rounds it to the nearest byte, half up. Every vertex of a canvas takes two of these,
    /// so the rounding is done in line: the part below the whole byte is exact, and a library call per channel is not.
    static Rgba8 From(const Color& color) {
        const auto toByte = [](float channel) {
            const float scaled = Clamp01(channel) * 255;
            const auto whole = static_cast<std::uint8_t>(scaled);
            return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
        };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Rgba8&) const = default;
};

/// A picture in memory: the top row first, not premultiplied.
struct Bitmap {
    Vec2i size{0};
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2i size, Rgba8 fill = {}) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

    /// Both throw when the bytes are no PNG. PngSize reads the header alone.
    static Bitmap FromPng(std::string_view bytes);
    static Vec2i PngSize(std::string_view bytes);
    /// The pixels of a PNG as bytes, top row first, without a Bitmap in between: a large picture is copied once less.
    static std::vector<std::uint8_t> PngBytes(std::string_view bytes);
    std::string ToPng() const;

    Rgba8& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Rgba8& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
    /// Smaller by a whole factor, each pixel the average of those it covers.
    Bitmap Shrunk(int factor) const;
    bool operator==(const Bitmap&) const = default;
};

}  // namespace vx
