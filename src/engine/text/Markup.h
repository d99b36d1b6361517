#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

/// The tags of a label: <color=name|#hex>, <size=N>, <s>, <sprite=N> and <lt>, which shows a '<'. One left open lasts
/// to the end of the text, and anything else between angle brackets is shown as it is written.
namespace vx {

/// A code point or an inline sprite, with what the tags around it say.
struct StyledCharacter {
    static constexpr char32_t SPRITE = 0xFFFC;

    char32_t code = 0;
    /// In place of the label's own.
    std::optional<Color> color = {};
    std::optional<float> size = {};
    /// An index into the label's sprite set.
    std::optional<int> sprite = {};
    bool isStruck = false;
};

/// Characters beyond this many are dropped, so that no text can stall a frame.
inline constexpr std::size_t MOST_CHARACTERS = 8000;

/// `colors` gives names a meaning other than their usual one.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const std::map<std::string, Color>& colors = {});
/// Takes tags as plain characters.
std::vector<StyledCharacter> ParseLiteral(std::string_view text);
/// Makes a text, such as a name that the player typed, show as it is written among tags.
std::string EscapeMarkup(std::string_view text);

}  // namespace vx
