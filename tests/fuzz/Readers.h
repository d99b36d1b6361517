#pragma once

#include <optional>
#include <string_view>

#include "base/TempFolder.h"
#include "engine/Engine.h"
#include "platform/scripted/ScriptedPlatform.h"

/// The game's readers of what comes from outside: the save files, the settings, downloaded ball-sort levels, the remote
/// configuration and the rich text of dialogue. Each takes any bytes as the game would and then checks what must hold
/// of what it made. A crash, a hang or an abort is a fault in the reader.
namespace vx::fuzz {

/// A running engine with the game's tables, on a folder of its own. Make one and feed it many inputs.
class Readers {
public:
    Readers();
    ~Readers();

    /// The first byte picks the file (its low three bits), the version that last ran (the next three) and whether the
    /// rest is the file's bytes as they are (the top bit) or a text that is compressed as the game does.
    void Save(std::string_view input);
    /// The whole settings file, read as a start of the game reads it.
    void Settings(std::string_view input);
    /// One downloaded level text, as the board takes it.
    void Level(std::string_view input);
    /// One answer of the configuration server.
    void RemoteConfig(std::string_view input);
    /// One line of dialogue, typed out on a label and skipped.
    void RichText(std::string_view input);

private:
    static constexpr double FRAME = 1.0 / 60;

    void Step();

    TempFolder _temp;
    std::optional<ScriptedPlatform> _platform;
    std::optional<Engine> _engine;
};

using Reader = void (Readers::*)(std::string_view);

struct NamedReader {
    std::string_view name;
    Reader read;
};

/// The name of each is that of its fuzzer and of its folder of sample inputs.
inline constexpr NamedReader READERS[] = {{"save", &Readers::Save},
                                          {"settings", &Readers::Settings},
                                          {"level", &Readers::Level},
                                          {"remote-config", &Readers::RemoteConfig},
                                          {"rich-text", &Readers::RichText}};

}  // namespace vx::fuzz
