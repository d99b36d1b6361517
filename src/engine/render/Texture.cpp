/*
 * Holds a picture as PNG bytes, as raw pixels or as neither, which means blank. Bytes picks the
 * first that applies, raw pixels before the PNG, and Write turns the other two forms into raw
 * pixels.
 */
#include "engine/render/Texture.h"

#include "base/Error.h"

namespace vx {
namespace {

std::vector<std::uint8_t> BytesOf(const Bitmap& bitmap) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data());
    return {first, first + bitmap.pixels.size() * sizeof(Rgba8)};
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& bytes) {
    // Takes just the size now; the pixels are decoded when Bytes is called.
    auto texture = std::make_shared<Texture>(Bitmap::PngSize(bytes));
    texture->_png = bytes;
    return texture;
}

Texture::Texture(const Bitmap& bitmap) : _size(bitmap.size), _format(Format::Rgba), _bytes(BytesOf(bitmap)) {}

void Texture::Write(Vec2i corner, Vec2i size, std::span<const std::uint8_t> bytes) {
    const Vec2i end = corner + size;
    const std::size_t row = size.x * PixelBytes();
    Expect(std::min({corner.x, corner.y, size.x, size.y}) >= 0 && end.x <= _size.x && end.y <= _size.y &&
               bytes.size() == row * size.y,
           "the pixels do not fit the texture");
    // The old picture must be filled in before a part is replaced, since raw pixels hide the PNG
    // from now on.
    if (_bytes.empty()) _bytes = Bytes();
    for (int y = 0; y < size.y; ++y) {
        // In a texture 8 wide, a block at (2, 1) starts at pixel 10.
        const std::size_t pixel = std::size_t(corner.y + y) * _size.x + corner.x;
        std::copy_n(bytes.data() + y * row, row, _bytes.data() + pixel * PixelBytes());
    }
    // Uploads filed under the old token are now out of date.
    _revision.Renew();
}

std::vector<std::uint8_t> Texture::Bytes() const {
    if (!_bytes.empty()) return _bytes;
    if (!_png.empty()) return At(assetId, [this] { return Bitmap::PngBytes(_png); });
    return std::vector<std::uint8_t>(PixelBytes() * _size.x * _size.y);
}

}  // namespace vx
