#include "engine/text/LineBreaks.h"

namespace vx {
namespace {

constexpr std::u32string_view SPACES = U" \t\r\n\u3000";
constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]}–—"
    U"»’”…‥、。〉》」』】〕〜・ー々ゝゞヽヾ！％），．：；？］｝～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶๆฯ";
constexpr std::u32string_view NEVER_LAST = U"([{«‘“〈《「『【〔（［｛";
constexpr std::u32string_view THAI_LEADING_VOWELS = U"เแโใไ";
/// The Thai vowels that are written after their consonant and take room of their own.
constexpr std::u32string_view THAI_FOLLOWING_VOWELS = U"ะาำๅ";

bool IsIn(char32_t code, std::u32string_view set) {
    return set.find(code) != std::u32string_view::npos;
}

bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFF9F);
}

}  // namespace

bool IsBreakingSpace(char32_t code) {
    return code == WORD_BREAK || IsIn(code, SPACES);
}

bool CanBreakBefore(std::u32string_view text, std::size_t index) {
    const char32_t before = text[index - 1];
    const char32_t code = text[index];
    if (IsBreakingSpace(code) || IsIn(code, NEVER_FIRST) || IsIn(before, NEVER_LAST)) return false;
    // French sets a space inside its guillemets: the one after an opening mark binds it to the word that follows.
    if (IsBreakingSpace(before)) return index < 2 || !IsIn(text[index - 2], NEVER_LAST);
    if (IsJapanese(before) || IsJapanese(code)) return true;
    return before == '-' && code > '9' && index > 1 && !IsBreakingSpace(text[index - 2]);
}

bool MayCutWordBetween(char32_t before, char32_t code) {
    return !IsIn(before, THAI_LEADING_VOWELS) && !IsIn(code, THAI_FOLLOWING_VOWELS);
}

}  // namespace vx
