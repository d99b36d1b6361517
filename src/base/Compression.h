#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

/// The bytes as one zlib stream (RFC 1950).
std::string Deflate(std::string_view bytes);

/// The content of a zlib stream. Throws when it is damaged, cut short or would grow past `limit`.
std::string Inflate(std::string_view stream, std::size_t limit = std::size_t{32} << 20);

/// The CRC-32 of the bytes, for noticing accidental damage.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace vx
