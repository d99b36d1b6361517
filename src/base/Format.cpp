/*
 * Fills patterns such as "{0} of {1:D3}" with values and reads numbers from text. FormatList walks
 * the pattern and passes each brace pair to Fill, which picks the value by index and lets ToText
 * apply the style. A placeholder that cannot be filled stays in the text instead of throwing.
 */
#include "base/Format.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace vx {
namespace {

constexpr int MOST_DIGITS = 30;

std::optional<int> Digits(std::string_view style, char letter) {
    if (!style.starts_with(letter)) return std::nullopt;
    const std::optional<int> digits = ParseNumber<int>(style.substr(1));
    // An empty optional compares less than 0, so a failed parse also ends as nullopt.
    return digits >= 0 && digits <= MOST_DIGITS ? digits : std::nullopt;
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatValue> values) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseNumber<int>(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(values)) return std::nullopt;
    return ToText(values[*index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string ToText(const FormatValue& value, std::string_view style) {
    const auto spell = [&]<class T>(T item) {
        if constexpr (std::is_arithmetic_v<T>) {
            if (const auto decimals = Digits(style, 'F'))
                return fmt::format("{:.{}f}", static_cast<double>(item), *decimals);
        }
        if constexpr (std::is_integral_v<T>) {
            // The width of fmt includes the minus sign, so a negative number gets one more: -5
            // with "D3" becomes "-005". Styles that do not fit the type fall through to the plain
            // form.
            if (const auto width = Digits(style, 'D')) return fmt::format("{:0{}}", item, *width + (item < 0));
        }
        return fmt::format("{}", item);
    };
    return std::visit(spell, value.value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatValue> values) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto filled = close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), values);
        text += filled.value_or(std::string(1, pattern.front()));
        // A filled placeholder is skipped whole, a doubled brace counts as one, and anything else
        // moves on by one character. In "{{0}}" the placeholder "{0" has no valid index, so the
        // result is "{0}".
        pattern.remove_prefix(filled ? close + 1 : pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // For blank text both searches find nothing: the clamp empties it here, and npos + 1 wraps to
    // 0 below.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);
    // from_chars takes no leading plus. "+-5" keeps its plus and so fails, instead of reading as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used, so "12a" fails. from_chars accepts "inf" and "nan", which
    // isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The template's body is in this file, so other files can link only against the types listed here.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

}  // namespace vx
