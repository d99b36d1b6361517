#include "engine/text/LineBreaks.h"

namespace vx {
namespace {

constexpr std::u32string_view SPACES = U" \t\r\n\u200B\u3000";
constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]}"
    U"»’”…‥、。〉》」』】〕〜・ー々ゝゞヽヾ！％），．：；？］｝～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶๆฯ";
constexpr std::u32string_view NEVER_LAST = U"([{«‘“〈《「『【〔（［｛";

constexpr std::u32string_view THAI_LEADING_VOWELS = U"เแโใไ";
constexpr std::u32string_view THAI_FINAL_VOWELS = U"ะำๆ";
/// Vowels and tones, which are written on or after the consonant that opens a syllable.
constexpr std::u32string_view THAI_SIGNS =
    U"ะาำ\u0E31\u0E34\u0E35\u0E36\u0E37\u0E38\u0E39\u0E47\u0E48\u0E49\u0E4A\u0E4B";
/// Consonants that may open a syllable together with the one before, or after, them.
constexpr std::u32string_view THAI_SECONDS = U"รลว";
constexpr std::u32string_view THAI_FIRSTS = U"หอส";

bool IsIn(char32_t code, std::u32string_view set) {
    return set.find(code) != set.npos;
}

bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFF9F);
}

bool IsThaiConsonant(char32_t code) {
    return code >= U'ก' && code <= U'ฮ';
}

bool StartsThaiSyllable(char32_t before, char32_t code, char32_t after) {
    if (before < U'ก' || before > U'๛' || IsIn(before, THAI_LEADING_VOWELS)) return false;
    if (IsIn(code, THAI_LEADING_VOWELS)) return true;
    if (!IsThaiConsonant(code)) return false;
    if (IsIn(before, THAI_FINAL_VOWELS)) return true;
    const bool mayBePaired = IsIn(before, THAI_FIRSTS) || (IsThaiConsonant(before) && IsIn(code, THAI_SECONDS));
    return IsIn(after, THAI_SIGNS) && !mayBePaired;
}

}  // namespace

bool IsBreakingSpace(char32_t code) {
    return IsIn(code, SPACES);
}

bool CanBreakBefore(std::u32string_view text, std::size_t index) {
    const char32_t before = text[index - 1];
    const char32_t code = text[index];
    if (IsBreakingSpace(code) || IsIn(code, NEVER_FIRST) || IsIn(before, NEVER_LAST)) return false;
    if (IsBreakingSpace(before) || IsJapanese(before) || IsJapanese(code)) return true;
    if (before == '-') return code > '9' && index > 1 && !IsBreakingSpace(text[index - 2]);
    return StartsThaiSyllable(before, code, index + 1 < text.size() ? text[index + 1] : 0);
}

}  // namespace vx
