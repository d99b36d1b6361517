#pragma once

#include <string_view>

namespace vx {

/// Where a line may break between two words that no space parts, as in Thai. It takes no room and is never drawn.
inline constexpr char32_t WORD_BREAK = 0x200B;

/// Takes no room at the end of a line, which may break after it.
bool IsBreakingSpace(char32_t code);

/// Whether a line may start at the character with that index, which is at least 1. Japanese breaks between any two
/// characters that punctuation does not bind. Everything else, Korean included, breaks after spaces and hyphens; Thai,
/// which has no spaces between words, is given a U+200B between each two by the bake.
bool CanBreakBefore(std::u32string_view text, std::size_t index);

/// Whether a word too long for its line may be cut between these two characters: not between a Thai consonant and a
/// vowel written before or after it.
bool MayCutWordBetween(char32_t before, char32_t code);

}  // namespace vx
