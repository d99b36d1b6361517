/*
 * Turns UTF-8 into a flat list of characters that each carry their own colour, size and strike, so
 * that later stages need no notion of tags. One pass walks the code points and offers a '<' with a
 * '>' close behind it to Obey, which changes the stacks of open tags, adds a character or refuses.
 * What is refused is added as plain text, one character at a time.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "base/Utf8.h"

namespace vx {
namespace {

// In code points, both brackets included. The search for a '>' stays short even in a text full of
// '<'.
constexpr std::size_t LONGEST_TAG = 32;
constexpr float LARGEST_SIZE = 1000;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must take up the whole text: "12px" stops before the end and gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The values of the open tags of one kind.
template <class T>
class OpenTags {
public:
    bool Open(const std::optional<T>& value) {
        if (value) _values.push_back(*value);
        return value.has_value();
    }
    // True even when nothing is open, so that a stray closing tag is swallowed rather than shown.
    bool Close() {
        if (!_values.empty()) _values.pop_back();
        return true;
    }
    std::optional<T> Innermost() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<T> _values;
};

class Parser {
public:
    explicit Parser(const std::map<std::string, Color>& names) : _names(names) {}

    std::vector<StyledCharacter> Parse(std::u32string_view rest, bool readsTags) {
        while (!rest.empty() && _characters.size() < MOST_CHARACTERS) {
            const std::size_t end =
                readsTags && rest[0] == '<' ? rest.substr(0, LONGEST_TAG).find('>') : std::u32string_view::npos;
            // For a strike tag `end` is 2: Obey gets the one character between the brackets, and
            // three are removed.
            const bool isTag = end != std::u32string_view::npos && Obey(EncodeUtf8(rest.substr(1, end - 1)));
            if (!isTag) Add(rest[0]);
            rest.remove_prefix(isTag ? end + 1 : 1);
        }
        return std::move(_characters);
    }

private:
    void Add(char32_t code, std::optional<int> sprite = {}) {
        _characters.push_back(
            {code, _colors.Innermost(), _sizes.Innermost(), sprite, _strikes.Innermost().has_value()});
    }

    /// Returns whether it is a tag at all.
    bool Obey(std::string tag) {
        // Quotes around a value are optional.
        std::erase(tag, '"');
        if (tag == "/color") return _colors.Close();
        if (tag == "/size") return _sizes.Close();
        if (tag == "/s") return _strikes.Close();
        if (tag == "s") return _strikes.Open(true);
        if (tag == "lt") {
            Add('<');
            return true;
        }

        // Without a '=' the sum wraps round to 0 and the value is the whole tag, but then no
        // branch below uses it.
        const std::string value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color="))
            return _colors.Open(_names.contains(value) ? _names.at(value) : Color::Parse(value));
        if (tag.starts_with("size=")) {
            const std::optional<float> size = ParseNumber<float>(value);
            // An empty optional compares as less than any number, so a size that could not be read
            // fails the first test, as does NaN.
            return size > 0 && size <= LARGEST_SIZE && _sizes.Open(size);
        }
        const std::optional<int> sprite = tag.starts_with("sprite=") ? ParseNumber<int>(value) : std::nullopt;
        // The index is not checked here: one that has no picture still takes up a sprite's room.
        if (sprite) Add(StyledCharacter::SPRITE, sprite);
        return sprite.has_value();
    }

    const std::map<std::string, Color>& _names;
    OpenTags<Color> _colors;
    OpenTags<float> _sizes;
    OpenTags<bool> _strikes;
    std::vector<StyledCharacter> _characters;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const std::map<std::string, Color>& colors) {
    return Parser(colors).Parse(DecodeUtf8(text), true);
}

std::vector<StyledCharacter> ParseLiteral(std::string_view text) {
    // The parser only refers to the empty map, which lives until the end of this statement.
    return Parser({}).Parse(DecodeUtf8(text), false);
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    // No byte of a longer UTF-8 character equals '<', so going byte by byte is enough.
    for (const char byte : text) byte == '<' ? escaped += "<lt>" : escaped += byte;
    return escaped;
}

}  // namespace vx
