/*
 * Turns a locale name into a SystemLanguage by its language code, using the region only for
 * Chinese.
 */
#include "platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vx {
namespace {

using enum SystemLanguage;

/// In the order of SystemLanguage.
constexpr std::array<std::string_view, static_cast<int>(Vietnamese) + 1> CODES = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

// Codes with no place of their own in CODES, where a position must equal the enumerator's number.
constexpr std::pair<std::string_view, SystemLanguage> OTHER_CODES[] = {{"nb", Norwegian},     {"nn", Norwegian},
                                                                       {"hr", SerboCroatian}, {"bs", SerboCroatian},
                                                                       {"C", English},        {"POSIX", English}};

SystemLanguage ChineseOf(std::string_view region) {
    for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
        if (region.starts_with(traditional)) return ChineseTraditional;
    }
    return ChineseSimplified;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    // A longer locale has a separator right after the code, so skipping one character is in range.
    // "zh_TW.UTF-8" leaves "TW.UTF-8" and is traditional, "zh_CN" is simplified, and plain "zh"
    // goes on to the table as Chinese.
    if (code == "zh" && locale != code) return ChineseOf(locale.substr(code.size() + 1));
    for (const auto& [other, language] : OTHER_CODES) {
        if (code == other) return language;
    }
    const auto found = std::ranges::find(CODES, code);
    // The position is the enumerator: "pt-BR" gives "pt" at index 28, Portuguese. Matching is
    // case-sensitive, and an empty or unlisted code gives Unknown.
    return found == CODES.end() ? Unknown : static_cast<SystemLanguage>(found - CODES.begin());
}

}  // namespace vx
