#pragma once

#include <optional>

#include "base/Json.h"
#include "support/ChildProcess.h"

namespace vx {

/// Plays a script of driver commands and expectations (see docs/driver.md) through the real driver program.
class Scenario {
public:
    /// The folder is emptied and then holds the game's data, its log and any pictures.
    explicit Scenario(Path folder);

    /// Throws, with the line and the cause, at the first thing that goes wrong. A logged error is such a thing.
    void Play(const std::string& script);

private:
    void PlayLine(const std::string& line);
    /// Plays the lines after a table's rows, up to its end, once for each row; returns the place of the end.
    std::size_t PlayTable(const std::vector<std::string>& lines, std::size_t start);
    /// Plays the lines up to its end that many times; returns the place of the end.
    std::size_t PlayRepeat(const std::vector<std::string>& lines, std::size_t start);
    /// The place of the `end` that closes what starts at `start`, looked for from `body` on.
    static std::size_t EndOf(const std::vector<std::string>& lines, std::size_t start, std::size_t body);
    void Command(const std::string& line, bool shouldSucceed);
    void Check(const std::string& expectation);
    /// Nothing shown is cut off or overflows, and every control that answers a touch is bound to something.
    void ExpectNothingAmiss();
    /// No label that shrinks to fit its room is drawn with letters smaller than that many screen pixels.
    void ExpectNothingShrunkUnder(const std::string& pixels);
    bool IsShown(const std::string& kind, const std::string& wanted);
    /// Starts the game when it is not running.
    Json Ask(const std::string& line);
    void ExpectNoLoggedError();
    void Quit();

    Path _folder;
    std::vector<std::string> _options;
    std::optional<ChildProcess> _driver;
    bool _hasRefusedCommand = false;
    Json _lastAnswer;
    /// Answers kept by `remember`.
    Json _remembered;
};

}  // namespace vx
