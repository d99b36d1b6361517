#pragma once

#include <string>
#include <string_view>

namespace vx {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// The code points of a text. Each byte that belongs to none gives a replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codes);

}  // namespace vx
