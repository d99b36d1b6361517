/*
 * Takes a command line apart from the front, by shrinking a view of it. Spaces are dropped at both
 * ends at the start and after each word, so what is left is either empty or begins with a word.
 * The text is not copied, so it must outlive the object.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <utility>

#include "base/Error.h"

namespace vx::drive {
namespace {

constexpr std::string_view SPACES = " \t\r";
/// Some thirty years in seconds; it keeps frame counts and dates in range.
constexpr double LARGEST_NUMBER = 1e9;

}  // namespace

// For a blank text the search gives npos, and adding 1 wraps it to 0, which leaves an empty view.
Arguments::Arguments(std::string_view text) : _rest(text.substr(0, text.find_last_not_of(SPACES) + 1)) {
    Skip(0);
}

void Arguments::Skip(std::size_t count) {
    // When nothing but spaces follows, the search gives npos, which is cut down to the size of the
    // view.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(SPACES, count), _rest.size()));
}

std::string Arguments::Word() {
    Expect(!IsEmpty(), "an argument is missing");
    std::string word;
    std::size_t length = 0;
    for (bool isQuoted = false; length < _rest.size(); ++length) {
        const char letter = _rest[length];
        if (!isQuoted && SPACES.find(letter) != std::string_view::npos) break;
        // Quotes may open and close inside a word and are dropped: a" b"c is read as "a bc". An
        // unclosed quote runs to the end of the line.
        if (letter == '"') {
            isQuoted = !isQuoted;
        } else {
            word += letter;
        }
    }
    Skip(length);
    return word;
}

std::string Arguments::Rest() {
    Expect(!IsEmpty(), "an argument is missing");
    return std::string(std::exchange(_rest, {}));
}

std::string Arguments::Name() {
    std::string name = Rest();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = name.size() > 1 && name.starts_with('"') && name.ends_with('"');
    return isQuoted ? name.substr(1, name.size() - 2) : name;
}

double Arguments::Number() {
    const std::string word = Word();
    const char* last = word.data() + word.size();
    double number = 0;
    // from_chars takes no leading plus, so it is stepped over. Comparing the end rejects "5s", and
    // the range check also rejects infinity and NaN.
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), last, number);
    Expect(error == std::errc() && end == last && std::abs(number) <= LARGEST_NUMBER, "expected a number, found \"{}\"",
           word);
    return number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    Expect(seconds >= 0, "seconds cannot be negative");
    return seconds;
}

Vec2 Arguments::Point() {
    // Taken in a statement of its own, so that x is surely read before y.
    const double x = Number();
    return Vec2(x, Number());
}

bool Arguments::Switch() {
    const std::string word = Word();
    Expect(word == "on" || word == "off", "expected on or off, found \"{}\"", word);
    return word == "on";
}

void Arguments::End() const {
    Expect(IsEmpty(), "unexpected \"{}\"", _rest);
}

}  // namespace vx::drive
