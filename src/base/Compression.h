#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

/// The bytes as one zlib stream (RFC 1950), at a level from 0 (none) to 9 (smallest); -1 is zlib's default.
std::string Deflate(std::string_view bytes, int level = -1);

/// The content of a zlib stream. Throws when it is damaged, cut short or would grow past `limit`.
std::string Inflate(std::string_view stream, std::size_t limit = std::size_t{32} << 20);

/// The CRC-32 of the bytes, for noticing accidental damage.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace vx
