/*
 * Judges one expectation against the JSON answer of a command. The text is split into path,
 * comparison and value; the path picks the member, the value is parsed or taken from a remembered
 * answer, and a mismatch throws with both sides dumped.
 */
#include "scenarios/Expectation.h"

#include <algorithm>
#include <sstream>

#include "base/Error.h"

namespace vx {
namespace {

/// "count" is the length of a list.
Json MemberAt(Json value, const std::string& path) {
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        if (!value.IsArray()) {
            value = value.Get(step);
        } else {
            // In position.0 the 0 indexes the list; at() throws on an index past the end instead
            // of reading beyond it.
            value = step == "count" ? Json(value.AsArray().size()) : value.AsArray().at(std::stoul(step));
        }
    }
    return value;
}

// 3 becomes a number, while idle is no JSON and stays a text, so scripts need no quotes around
// plain words.
Json ParseValue(const std::string& text) try { return Json::Parse(text); } catch (const Error&) {
    return text;
}

bool AreEqual(const Json& a, const Json& b) {
    return a.IsNumber() && b.IsNumber() ? a.AsNumber() == b.AsNumber() : a == b;
}

bool Contains(const Json& whole, const Json& part) {
    if (whole.IsArray())
        return std::ranges::any_of(whole.AsArray(), [&](const Json& item) { return AreEqual(item, part); });
    // A part that is not text is searched for as its JSON, so the number 12 is found in "level
    // 12".
    return whole.AsText().find(part.IsText() ? part.AsText() : part.Dump()) != std::string::npos;
}

bool Compare(const Json& found, const std::string& comparison, const Json& wanted) {
    if (comparison == "==") return AreEqual(found, wanted);
    if (comparison == "!=") return !AreEqual(found, wanted);
    if (comparison == "<") return found.AsNumber() < wanted.AsNumber();
    if (comparison == "<=") return found.AsNumber() <= wanted.AsNumber();
    if (comparison == ">") return found.AsNumber() > wanted.AsNumber();
    if (comparison == ">=") return found.AsNumber() >= wanted.AsNumber();
    if (comparison == "contains") return Contains(found, wanted);
    Fail("unknown comparison \"{}\"", comparison);
}

}  // namespace

std::pair<std::string, std::string> SplitFirstWord(const std::string& text) {
    std::pair<std::string, std::string> parts;
    std::istringstream stream(text);
    // Only the blanks before the second part go, so a value keeps its inner spaces; after a single
    // word the second part stays empty.
    std::getline(stream >> parts.first >> std::ws, parts.second);
    return parts;
}

void ExpectOfAnswer(const Json& answer, const std::string& expectation, const Json& remembered) {
    const auto [path, rest] = SplitFirstWord(expectation);
    const auto [comparison, value] = SplitFirstWord(rest);
    const Json found = MemberAt(answer, path);
    const Json wanted = value.starts_with('$') ? MemberAt(remembered.Get(value.substr(1)), path) : ParseValue(value);
    Expect(Compare(found, comparison, wanted), "found {}, wanted {} {}", found.Dump(), comparison, wanted.Dump());
}

}  // namespace vx
