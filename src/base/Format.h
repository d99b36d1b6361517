#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// Text for the player, from patterns that may come from data. Nothing here depends on the locale or throws.
namespace vx {

/// A value to be put into a pattern.
struct FormatValue {
    FormatValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatValue(float number) : value(number) {}
    FormatValue(double number) : value(number) {}
    FormatValue(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

/// A number in a style: "D2" pads a whole number with zeros, "F1" gives that many decimals (half to even), and
/// anything else gives the shortest text that reads back.
std::string ToText(const FormatValue& value, std::string_view style = {});

/// Replaces "{0}" and "{1:D2}" by the values, and "{{" and "}}" by one brace. What is malformed or has no value stays
/// as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatValue> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    const std::initializer_list<FormatValue> list = {FormatValue(values)...};
    return FormatList(pattern, list);
}

/// The number that the whole text spells, apart from surrounding blanks. For int, std::int64_t, float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

}  // namespace vx
