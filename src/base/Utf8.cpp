/*
 * Converts between UTF-8 and code points without failing: malformed input on either side becomes
 * the replacement character. Decoding takes one code point after another off the front.
 */
#include "base/Utf8.h"

#include <bit>

namespace vx {
namespace {

/// The lowest code point that is written with 2, 3 and 4 bytes, by that count.
constexpr char32_t LOWEST[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCodePoint(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// The first code point and the number of bytes it takes.
std::pair<char32_t, std::size_t> DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    // A length of 1 means a continuation byte without a lead. Failures consume one byte, so a
    // valid character right after it is still found.
    if (length == 1 || length > 4 || length > text.size()) return {REPLACEMENT_CHARACTER, 1};
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {REPLACEMENT_CHARACTER, 1};
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    // Rejects overlong forms: C0 80 would give 0, below the 0x80 that two bytes start at.
    if (code < LOWEST[length] || !IsCodePoint(code)) return {REPLACEMENT_CHARACTER, 1};
    return {code, length};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const auto [code, length] = DecodeFirst(text);
        codes += code;
        text.remove_prefix(length);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view codes) {
    std::string text;
    for (char32_t code : codes) {
        if (!IsCodePoint(code)) code = REPLACEMENT_CHARACTER;
        const int following = (code >= LOWEST[2]) + (code >= LOWEST[3]) + (code >= LOWEST[4]);
        // The cast keeps the low byte. U+20AC has two following bytes: 0xFF80 >> 2 ends in E0, and
        // the bytes are E2 82 AC.
        const unsigned marker = following == 0 ? 0 : 0xFF80u >> following;
        text += static_cast<char>(marker | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return text;
}

}  // namespace vx
