/*
 * Keeps every setting as text, whether it comes from a file or an assignment, and parses it only
 * when a number or flag is asked for. Later values replace earlier ones.
 */
#include "platform/Configuration.h"

#include <algorithm>

#include "base/Error.h"

namespace vx {

void Configuration::Load(const Path& file) {
    const std::string text = ReadFile(file);
    At(file.string(), [&] {
        const Json values = Json::Parse(text);
        for (const auto& [key, value] : values.AsObject()) {
            Expect(value.IsText() || value.IsNumber() || value.IsBool(), "{}: expected a text, number or flag", key);
            // Numbers and flags are stored as their JSON text, so true becomes "true", which Flag
            // can parse again and HasNetworkAddress can read as text.
            Set(key, value.IsText() ? value.AsText() : value.Dump());
        }
    });
}

void Configuration::Assign(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    // Only the first equals sign splits, so "A=b=c" gives A the value "b=c". "A=" is accepted and
    // reads as not set, while "=b" throws.
    Expect(equals != std::string_view::npos && equals > 0, "expected KEY=VALUE, found \"{}\"", assignment);
    Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

std::string Configuration::Text(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value && !value->AsText().empty() ? value->AsText() : std::string(fallback);
}

double Configuration::Number(std::string_view key, double fallback) const {
    const std::string text = Text(key);
    return text.empty() ? fallback : At(key, [&] { return Json::Parse(text).AsNumber(); });
}

bool Configuration::Flag(std::string_view key, bool fallback) const {
    const std::string text = Text(key);
    return text.empty() ? fallback : At(key, [&] { return Json::Parse(text).AsBool(); });
}

bool Configuration::HasNetworkAddress() const {
    return std::ranges::any_of(_values.AsObject(), [](const auto& member) {
        return member.first.ends_with("Url") && member.second.AsText().starts_with("http");
    });
}

}  // namespace vx
