#pragma once

#include <span>

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Revision.h"

namespace vx {

/// A picture to draw with. Coordinate (0, 0) is its top left corner and (1, 1) its bottom right. It repeats on meshes
/// and is clamped in a DrawList. Nothing is decoded or uploaded until it is first drawn.
class Texture : public Resource {
public:
    enum class Format {
        Rgba,
        /// One byte a pixel: the distance to a glyph's edge, which lies at 128, with higher values inside.
        DistanceField,
    };

    static constexpr std::string_view EXTENSION = ".png";
    static std::shared_ptr<Texture> Load(const std::string& bytes);

    /// Blank: all bytes zero.
    explicit Texture(Vec2i size, Format format = Format::Rgba) : _size(size), _format(format) {}
    explicit Texture(const Bitmap& bitmap);

    Vec2i Size() const { return _size; }
    Format GetFormat() const { return _format; }
    /// Replaces a block of pixels, given as tightly packed rows from the top. Throws when it does not fit.
    void Write(Vec2i corner, Vec2i size, std::span<const std::uint8_t> bytes);
    /// Every pixel, top row first, not premultiplied. What a camera drew into it is not included.
    std::vector<std::uint8_t> Bytes() const;
    const Revision& GetRevision() const { return _revision; }

private:
    std::size_t PixelBytes() const { return _format == Format::Rgba ? sizeof(Rgba8) : 1; }

    Vec2i _size;
    Format _format;
    std::string _png;
    std::vector<std::uint8_t> _bytes;
    Revision _revision;
};

/// Any Rgba texture can be a camera's target. Content makes a blank one with NAME.target.json.
using RenderTexture = Texture;

}  // namespace vx
