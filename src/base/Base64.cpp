/*
 * Converts bytes to base64 and back by way of 24-bit groups: three bytes on one side, four 6-bit
 * digits on the other. The decoder looks characters up in a table built from the encoder's
 * alphabet at compile time, so the two cannot drift apart.
 */
#include "base/Base64.h"

#include <array>
#include <cstdint>

namespace vx {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NOT_A_DIGIT = -1;

// Has an entry for every byte value, so any character can be looked up once cast to unsigned.
constexpr std::array<int, 256> DIGITS = [] {
    std::array<int, 256> digits{};
    digits.fill(NOT_A_DIGIT);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        digits[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return digits;
}();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            group = group << 8 | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // A group of `count` bytes needs count + 1 digits. "M" is 77, so the digits are 19 and
            // 16, and the text is "TQ==".
            text += j <= count ? ALPHABET[group >> (18 - 6 * j) & 0x3f] : '=';
        }
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool isLast = i + 4 == text.size();
        std::uint32_t group = 0;
        int padding = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // Elsewhere a padding sign falls through to the table, which has no digit for it.
            if (c == '=' && isLast && j >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const int digit = DIGITS[static_cast<unsigned char>(c)];
            // A digit after a padding sign would be lost.
            if (digit == NOT_A_DIGIT || padding > 0) return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(digit);
        }
        // Each padding sign stands for one missing byte: "TQ==" has two and yields just "M".
        for (int j = 0; j < 3 - padding; ++j) bytes += static_cast<char>(group >> (16 - 8 * j) & 0xff);
    }
    return bytes;
}

}  // namespace vx
