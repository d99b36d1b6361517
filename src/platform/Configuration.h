#pragma once

#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/Json.h"

namespace vx {

/// The keys, unit ids, addresses and links of an installation: one flat JSON object of texts, numbers and flags.
/// A value that is not set reads as empty.
class Configuration {
public:
    /// Lays the values of a file over these. Throws when it is missing or is no flat object.
    void Load(const Path& file);
    void Set(std::string_view key, std::string_view value) { _values[key] = value; }
    /// Takes "KEY=VALUE".
    void Assign(std::string_view assignment);

    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    /// These two throw when the value is set to something else.
    double Number(std::string_view key, double fallback = 0) const;
    bool Flag(std::string_view key, bool fallback = false) const;

    /// Whether any key ending in "Url" is set to an HTTP address. With none the game needs no network.
    bool HasNetworkAddress() const;

private:
    Json _values = Json::Members();
};

}  // namespace vx
