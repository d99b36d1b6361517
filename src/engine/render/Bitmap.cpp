/*
 * Reads and writes PNG pictures through SDL_image and shrinks bitmaps. Both decoding paths call
 * PngSize first, so a wrong header or an excessive side is refused before the decoder allocates
 * anything, and both then pack the decoded rows without gaps.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "base/Error.h"

namespace vx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// The length is given because the literal contains zero bytes, at which a view made from a plain
// pointer would end.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::uint32_t LONGEST_SIDE = 16384;

int ReadSide(std::string_view bigEndian) {
    std::uint32_t side = 0;
    // The bytes 0, 0, 1, 44 give 256 + 44 = 300. Without the cast, a byte above 127 could be
    // sign-extended and spoil the higher bits.
    for (const char byte : bigEndian) side = side << 8 | static_cast<std::uint8_t>(byte);
    Expect(side > 0 && side <= LONGEST_SIDE, "a picture cannot be {} pixels across", side);
    return static_cast<int>(side);
}

/// The picture as RGBA. One stored so is not converted, and the decoder's copy of one that is goes as soon as it has
/// been converted, so that no more than two copies of a large picture are held at once.
Surface DecodePng(std::string_view bytes) {
    // The stream reads the caller's bytes in place, and the 1 has the loader close it even on
    // failure.
    Surface picture(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    // RGBA32 names the order of bytes in memory on any machine, which is the order of Rgba8's
    // members.
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32)
        picture.reset(SDL_ConvertSurfaceFormat(Surface(std::move(picture)).get(), SDL_PIXELFORMAT_RGBA32, 0));
    Expect(picture != nullptr, "damaged PNG picture: {}", SDL_GetError());
    return picture;
}

void CopyRows(const SDL_Surface& picture, void* pixels) {
    const auto row = std::size_t(picture.w) * sizeof(Rgba8);
    // A surface may pad its rows, so the source advances by its pitch and the target by the row's
    // own length.
    for (int y = 0; y < picture.h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(pixels) + y * row,
                    static_cast<const std::uint8_t*>(picture.pixels) + std::ptrdiff_t(y) * picture.pitch, row);
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not of bytes; fewer would mean failure.
    return count;
}

}  // namespace

Vec2i Bitmap::PngSize(std::string_view bytes) {
    Expect(bytes.starts_with(PNG_START) && bytes.size() >= PNG_START.size() + 8, "not a PNG picture");
    return {ReadSide(bytes.substr(PNG_START.size(), 4)), ReadSide(bytes.substr(PNG_START.size() + 4, 4))};
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    // Called for its checks alone.
    PngSize(bytes);
    const Surface picture = DecodePng(bytes);
    Bitmap bitmap({picture->w, picture->h});
    CopyRows(*picture, bitmap.pixels.data());
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::PngBytes(std::string_view bytes) {
    PngSize(bytes);
    const Surface picture = DecodePng(bytes);
    std::vector<std::uint8_t> pixels(std::size_t(picture->w) * picture->h * sizeof(Rgba8));
    CopyRows(*picture, pixels.data());
    return pixels;
}

std::string Bitmap::ToPng() const {
    // The surface borrows the pixels instead of copying them; saving only reads them, which
    // permits the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * 4, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) Fail("cannot make a PNG: {}", SDL_GetError());
    return bytes;
}

Bitmap Bitmap::Shrunk(int factor) const {
    // Whole division drops what is left over: 10 pixels by a factor of 3 give 3, and the last row
    // and column go unused.
    Bitmap small(size / factor);
    for (int y = 0; y < small.size.y; ++y) {
        for (int x = 0; x < small.size.x; ++x) {
            // Weighted by alpha, so that what cannot be seen does not darken the edges.
            Color sum = CLEAR;
            for (int i = 0; i < factor * factor; ++i) {
                const Color color = At(x * factor + i % factor, y * factor + i / factor).ToColor();
                sum = sum + color.WithAlpha(1) * color.a;
            }
            // With a factor of 2, one opaque white pixel among three clear ones gives white at
            // alpha 0.25. A wholly clear block keeps the default of zeros and avoids dividing by
            // 0.
            if (sum.a > 0) small.At(x, y) = Rgba8::From((sum * (1 / sum.a)).WithAlpha(sum.a / float(factor * factor)));
        }
    }
    return small;
}

}  // namespace vx
