#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "base/DateTime.h"
#include "platform/Configuration.h"
#include "platform/SystemLanguage.h"

namespace vx {

/// What the command line asks for.
struct LaunchOptions {
    enum class Program { Game, Driver };

    /// Gives nothing when it has printed the help instead. Throws on a bad option.
    static std::optional<LaunchOptions> Parse(Program program, int argc, const char* const* argv);

    /// The values of the named file, or else of the data folder's config.json if there is one, under those of --set.
    Configuration LoadConfiguration() const;

    /// Empty when not named.
    Path dataFolder;
    Path configFile;
    glm::ivec2 size{540, 960};

    /// The rest is the driver's.
    std::uint64_t seed = 0;
    SystemLanguage language = SystemLanguage::English;
    std::optional<DateTime> now;
    std::vector<std::string> assignments;
};

}  // namespace vx
