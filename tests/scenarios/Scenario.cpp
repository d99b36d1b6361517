/*
 * Runs a script line by line against the driver program, one process at a time. Play hands table
 * and repeat blocks to their own methods and the rest to PlayLine, which sends a command, checks
 * the last answer or changes the run. Ask starts the process on first need, so options and restart
 * only prepare the next start. After each command, and again on quitting, the game is asked for
 * logged errors, so a script can fail even if its own expectations hold.
 */
#include "scenarios/Scenario.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

#include "base/Error.h"
#include "scenarios/Expectation.h"

namespace vx {
namespace {

/// Stands for the number of the round in the lines of a repeat.
constexpr std::string_view ROUND = "${round}";

// Quotes hold a value with spaces together: a "b c" gives two words.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

}  // namespace

Scenario::Scenario(Path folder) : _folder(std::move(folder)) {
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
}

void Scenario::Play(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream text(script);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string verb = SplitFirstWord(lines[i]).first;
        if (verb == "table" || verb == "repeat") {
            // The block methods return the place of the end line, which the loop's own step then
            // passes.
            i = verb == "table" ? PlayTable(lines, i) : PlayRepeat(lines, i);
            continue;
        }
        At(fmt::format("line {} ({})", i + 1, lines[i]), [&] { PlayLine(lines[i]); });
    }
    Expect(_driver.has_value(), "the scenario ends without a command");
    At("on quitting", [&] { Quit(); });
}

std::size_t Scenario::PlayTable(const std::vector<std::string>& lines, std::size_t start) {
    const std::vector<std::string> columns = Words(SplitFirstWord(lines[start]).second);
    std::vector<std::pair<std::size_t, std::vector<std::string>>> rows;
    std::size_t i = start + 1;
    for (; i < lines.size() && lines[i].starts_with('|'); ++i) {
        rows.emplace_back(i, Words(lines[i].substr(1)));
        // Checked before the rows are used, so that values[column] below stays in range.
        At(fmt::format("line {}", i + 1),
           [&] { Expect(rows.back().second.size() == columns.size(), "a row needs {} values", columns.size()); });
    }
    const std::size_t body = i;
    i = EndOf(lines, start, body);
    for (const auto& [rowLine, values] : rows) {
        // Rows are the outer loop: two rows and a body of three lines give six played lines, the
        // whole body for the first row before the second.
        for (std::size_t j = body; j < i; ++j) {
            std::string line = lines[j];
            for (std::size_t column = 0; column < columns.size(); ++column) {
                const std::string name = "${" + columns[column] + "}";
                for (std::size_t at; (at = line.find(name)) != std::string::npos;)
                    line.replace(at, name.size(), values[column]);
            }
            At(fmt::format("line {} for the row of line {} ({})", j + 1, rowLine + 1, line), [&] { PlayLine(line); });
        }
    }
    return i;
}

std::size_t Scenario::PlayRepeat(const std::vector<std::string>& lines, std::size_t start) {
    int rounds = 0;
    At(fmt::format("line {}", start + 1), [&] {
        const std::string count = SplitFirstWord(lines[start]).second;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), rounds);
        // Requiring the parse to reach the last character refuses 3x, which from_chars alone would
        // read as 3.
        Expect(error == std::errc() && end == count.data() + count.size() && rounds > 0,
               "repeat takes a count above 0, not \"{}\"", count);
    });
    const std::size_t end = EndOf(lines, start, start + 1);
    for (int round = 1; round <= rounds; ++round) {
        for (std::size_t j = start + 1; j < end; ++j) {
            std::string line = lines[j];
            for (std::size_t at; (at = line.find(ROUND)) != std::string::npos;)
                line.replace(at, ROUND.size(), std::to_string(round));
            At(fmt::format("line {} in round {} ({})", j + 1, round, line), [&] { PlayLine(line); });
        }
    }
    return end;
}

// The first end found closes the block, so blocks cannot nest. A missing one is reported at the
// line that opened the block.
std::size_t Scenario::EndOf(const std::vector<std::string>& lines, std::size_t start, std::size_t body) {
    std::size_t i = body;
    while (i < lines.size() && SplitFirstWord(lines[i]).first != "end") ++i;
    At(fmt::format("line {}", start + 1),
       [&] { Expect(i < lines.size(), "the {} has no end", SplitFirstWord(lines[start]).first); });
    return i;
}

void Scenario::PlayLine(const std::string& line) {
    const auto [verb, rest] = SplitFirstWord(line);
    if (verb.empty() || verb.starts_with('#')) return;
    if (verb == "options") {
        // Options are read when Ask builds the command line, so a running game would not notice
        // them.
        Expect(!_driver, "options come first, or right after restart");
        _options = Words(rest);
    } else if (verb == "restart") {
        if (_driver) Quit();
        Expect(rest.empty() || rest == "afresh", "restart takes nothing or 'afresh'");
        // The data goes only after Quit, since quitting makes the game save. The next command
        // starts the new process.
        if (rest == "afresh") std::filesystem::remove_all(_folder / "data");
    } else if (verb == "remember") {
        _remembered[rest] = _lastAnswer;
    } else if (verb == "expect") {
        Check(rest);
    } else {
        verb == "fail" ? Command(rest, false) : Command(line, true);
    }
}

void Scenario::Command(const std::string& line, bool shouldSucceed) {
    _lastAnswer = Ask(line);
    // This sends a state command, but its reply is not kept, so the expectations that follow still
    // see the answer to the script's own command.
    ExpectNoLoggedError();
    const bool hasSucceeded = _lastAnswer.Get("ok").AsBool();
    // A refusal counts even when the script expects it, because Quit compares it with the exit
    // status.
    _hasRefusedCommand |= !hasSucceeded;
    if (hasSucceeded == shouldSucceed) return;
    if (hasSucceeded) Fail("it should have failed");
    // What else a failure answers, such as how far it got, goes with its error.
    Json rest = _lastAnswer;
    rest.Take("ok");
    const std::string error = rest.Take("error").AsText();
    Fail("{}{}", error, rest.AsObject().empty() ? "" : " " + rest.Dump());
}

void Scenario::Check(const std::string& expectation) {
    if (expectation == "nothing clipped") return ExpectNothingAmiss();
    // 21 is the length of the prefix with its last space, which leaves the bare number.
    if (expectation.starts_with("nothing shrunk under ")) return ExpectNothingShrunkUnder(expectation.substr(21));
    // "no label Play" becomes kind label, wanted Play, denied. With another kind the whole text,
    // first word included, goes to the member check.
    const bool isDenied = expectation.starts_with("no ");
    const auto [kind, wanted] = SplitFirstWord(isDenied ? SplitFirstWord(expectation).second : expectation);
    if (kind != "label" && kind != "control") return ExpectOfAnswer(_lastAnswer, expectation, _remembered);
    Expect(IsShown(kind, wanted) != isDenied, "that {} is {}", kind, isDenied ? "shown" : "not shown");
}

void Scenario::ExpectNothingAmiss() {
    const Json ui = Ask("ui");
    for (const char* kind : {"controls", "labels"}) {
        for (const Json& entry : ui.Get(kind).AsArray()) {
            Expect(!entry.Get("clipped").AsBool(), "{} is clipped", entry.Get("path").AsText());
            Expect(!entry.Get("unbound").AsBool(), "{} is bound to nothing", entry.Get("path").AsText());
        }
    }
}

void Scenario::ExpectNothingShrunkUnder(const std::string& pixels) {
    float least = 0;
    const auto [end, error] = std::from_chars(pixels.data(), pixels.data() + pixels.size(), least);
    Expect(error == std::errc() && end == pixels.data() + pixels.size() && least > 0,
           "'nothing shrunk under' takes a size in pixels, not '{}'", pixels);
    const Json ui = Ask("ui");
    for (const Json& entry : ui.Get("labels").AsArray()) {
        const double size = entry.Get("textSize").AsNumber();
        // A label at scale 1 or more has not been shrunk and passes at whatever size; with a limit
        // of 12, one at scale 0.8 and 10 pixels fails.
        Expect(entry.Get("textScale").AsNumber() >= 1 || size >= least, "{} shrinks to {} pixels: '{}'",
               entry.Get("path").AsText(), size, entry.Get("text").AsText());
    }
}

bool Scenario::IsShown(const std::string& kind, const std::string& wanted) {
    const Json ui = Ask("ui");
    return std::ranges::any_of(ui.Get(kind + 's').AsArray(), [&](const Json& entry) {
        if (kind == "label") return entry.Get("text").AsText().find(wanted) != std::string::npos;
        // The added slashes make whole path parts match: Buy is found in Shop/Buy, but not in
        // Shop/ReBuy.
        return ('/' + entry.Get("path").AsText()).ends_with('/' + wanted);
    });
}

Json Scenario::Ask(const std::string& line) {
    if (!_driver) {
        std::vector<std::string> command = {InstallFolder() / "bin/vornix-drive", "--data-dir", _folder / "data"};
        command.insert(command.end(), _options.begin(), _options.end());
        _driver.emplace(command, _folder);
        // The exit status belongs to one process, so refusals are noted anew with each start.
        _hasRefusedCommand = false;
    }
    _driver->WriteLine(line);
    if (const auto answer = _driver->ReadLine()) return Json::Parse(*answer);
    const int status = _driver->Finish();
    const std::string log = _driver->ReadLog();
    // Searching from size - 2 skips a newline at the very end, so the last line itself is quoted
    // and not an empty rest.
    Fail("the game ended with status {}: {}", status, log.substr(log.rfind('\n', log.size() - 2) + 1));
}

void Scenario::ExpectNoLoggedError() {
    const Json state = Ask("state");
    if (const Json* error = state.Find("lastError")) Fail("the game logged an error: {}", error->AsText());
}

void Scenario::Quit() {
    // Losing the focus is what makes the game save, and an error in that could not be asked for once it has quit.
    Ask("focus off");
    ExpectNoLoggedError();
    const int status = _driver->Finish();
    Expect(status == (_hasRefusedCommand ? 1 : 0), "the game ended with status {}", status);
    // The newline put in front lets the search match an error on the very first log line too.
    const std::string log = '\n' + _driver->ReadLog();
    const std::size_t error = log.find("\nerror: ");
    if (error != std::string::npos) Fail("the game logged an {}", log.substr(error + 1));
    // Cleared so that the next command starts a fresh process.
    _driver.reset();
}

}  // namespace vx
