/*
 * Turns text into colours and colours back into text. Parse first swaps a known name for its hex
 * form, so names and hex strings share one path; Hex clamps each channel and drops the alpha.
 */
#include "engine/math/Color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/math/Math.h"

namespace vx {
namespace {

constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
    {"white", "#fff"},     {"black", "#000"},     {"clear", "#0000"}, {"red", "#f00"},     {"green", "#0f0"},
    {"blue", "#00f"},      {"yellow", "#ffeb04"}, {"cyan", "#0ff"},   {"magenta", "#f0f"}, {"orange", "#ff8000"},
    {"purple", "#a020f0"}, {"grey", "#808080"},   {"gray", "#808080"}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, hex] : NAMES) {
        // The search may simply go on, as no name begins with a hash.
        if (text == name) text = hex;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // Short forms have one digit per channel: "#f80" gives 15/15, 8/15 and 0/15, with alpha left
    // at 1.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* digits = text.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first bad digit, so a pointer short of the end means failure.
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::Hex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace vx
