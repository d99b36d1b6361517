/*
 * Reads a small part of XML into a tree of elements and writes it back as text. Reader goes
 * through the text once, calling ReadElement again for each child, and counts lines so that errors
 * can name them. Comments and processing instructions are skipped, and text between tags is an
 * error. The remaining methods look up attributes and elements in the finished tree.
 */
#include "bake/pictures/Element.h"

#include <algorithm>
#include <charconv>

#include "base/Error.h"

namespace vx::bake {
namespace {

constexpr std::string_view SPACE = " \t\r\n";

class Reader {
public:
    explicit Reader(std::string_view xml) : _rest(xml) {}

    Element ReadElement() {
        SkipFiller();
        Require("<");
        Element element{.tag = ReadName(), .line = _line};
        while (SkipFiller(), !Accept(">")) {
            if (Accept("/>")) return element;
            const std::string name = ReadName();
            Require("=");
            const std::string_view quote = _rest.starts_with('\'') ? "'" : "\"";
            Require(quote);
            const bool isNew = element.attributes.emplace(name, ReadUntil(quote)).second;
            Expect(isNew, "line {}: '{}' is given twice", _line, name);
        }
        // Running out of input also ends the loop, so a missing closing tag is reported by the
        // Require below.
        while (SkipFiller(), !_rest.empty() && !_rest.starts_with("</")) {
            Expect(_rest.starts_with('<'), "line {}: <{}> holds text, which is not supported", _line, element.tag);
            element.children.push_back(ReadElement());
        }
        Require(element.CloseTag());
        return element;
    }

private:
    // All reading passes through here, which keeps the line number right. The count may be npos,
    // for a search that found nothing; substr then takes the whole rest, and its size is what gets
    // removed.
    std::string_view Advance(std::size_t count) {
        const std::string_view passed = _rest.substr(0, count);
        _line += static_cast<int>(std::ranges::count(passed, '\n'));
        _rest.remove_prefix(passed.size());
        return passed;
    }

    bool Accept(std::string_view token) { return _rest.starts_with(token) && !Advance(token.size()).empty(); }
    void Require(std::string_view token) {
        if (!Accept(token)) Fail("line {}: expected {}", _line, token);
    }

    std::string ReadName() {
        const std::string_view name = Advance(_rest.find_first_of(" \t\r\n=/<>"));
        Expect(!name.empty(), "line {}: expected a name", _line);
        return std::string(name);
    }

    std::string_view ReadUntil(std::string_view end) {
        // Without the end mark this uses up all of the input, and Require then fails. The text is
        // returned as written, with entities left undecoded.
        const std::string_view text = Advance(_rest.find(end));
        Require(end);
        return text;
    }

    void SkipFiller() {
        // Starts again after each comment or instruction, as more filler may follow.
        for (;;) {
            Advance(_rest.find_first_not_of(SPACE));
            if (Accept("<!--"))
                ReadUntil("-->");
            else if (Accept("<?"))
                ReadUntil("?>");
            else
                return;
        }
    }

    std::string_view _rest;
    int _line = 1;
};

}  // namespace

// Reads a single element; whatever follows its end is not looked at.
Element Element::Parse(std::string_view xml) {
    return Reader(xml).ReadElement();
}

// An absent attribute and an empty one give the same result.
std::string Element::Get(const std::string& name) const {
    return Has(name) ? attributes.at(name) : "";
}

// Once taken, the attribute no longer appears in what OpenTag writes.
std::string Element::Take(const std::string& name) {
    std::string value = Get(name);
    attributes.erase(name);
    return value;
}

std::vector<float> Element::Numbers(const std::string& name) const {
    std::vector<float> numbers;
    for (const std::string& word : Words(Get(name))) {
        const char* end = word.data() + word.size();
        // The whole word has to be used up, so '12px' fails. An absent attribute has no words and
        // gives an empty list.
        Expect(std::from_chars(word.data(), end, numbers.emplace_back()).ptr == end, "line {}: {}: '{}' is no number",
               line, name, word);
    }
    return numbers;
}

// Searches depth first, starting with this element, and returns the first match. The pointer leads
// into this tree and lasts only as long as the element stays in place.
const Element* Element::Find(std::string_view id) const {
    if (Get("id") == id) return this;
    for (const Element& child : children) {
        if (const Element* found = child.Find(id)) return found;
    }
    return nullptr;
}

std::string Element::OpenTag() const {
    std::string xml = "<" + tag;
    for (const auto& [name, value] : attributes) xml += fmt::format(" {}=\"{}\"", name, value);
    return xml + ">";
}

// Elements without children are also written with a separate closing tag.
std::string Element::Xml() const {
    std::string xml = OpenTag();
    for (const Element& child : children) xml += child.Xml();
    return xml + CloseTag();
}

std::vector<std::string> Words(std::string_view text) {
    constexpr std::string_view GAPS = " ,\t\r\n";
    std::vector<std::string> words;
    // Gaps of any length separate words, so '0 0, 24' gives three. For the last word the search
    // finds nothing, and substr stops at the end of the text.
    for (std::size_t at = 0; (at = text.find_first_not_of(GAPS, at)) != std::string_view::npos;) {
        at += words.emplace_back(text.substr(at, text.find_first_of(GAPS, at) - at)).size();
    }
    return words;
}

}  // namespace vx::bake
