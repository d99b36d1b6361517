/*
 * Turns the command line into LaunchOptions and those into a Configuration. Most options run their
 * text through a parser that throws on bad input, and AddOption puts the option's name in front of
 * the error. Seed, language, time and assignments are registered for the driver alone, so the game
 * rejects them.
 */
#include "app/LaunchOptions.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "base/Error.h"

namespace vx {
namespace {

constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

// Whatever sscanf cannot read stays 0 and fails the lower bound. Printing the size again and
// comparing rejects what sscanf lets through: "0540x960" reads as 540 and 960 but prints as
// "540x960".
glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size(0);
    std::sscanf(text.c_str(), "%5dx%5d", &size.x, &size.y);
    const bool fits = std::min(size.x, size.y) >= SHORTEST_SIDE && std::max(size.x, size.y) <= LONGEST_SIDE;
    Expect(fits && text == fmt::format("{}x{}", size.x, size.y), "expected WxH, each from {} to {}, found \"{}\"",
           SHORTEST_SIDE, LONGEST_SIDE, text);
    return size;
}

SystemLanguage ParseLanguage(const std::string& code) {
    // Counts the leading lowercase letters: "ja" finds no other character and is clamped to its
    // size 2, "pt-BR" stops at 2, "eng" gives 3 and fails. What follows the two letters is not
    // checked here.
    const bool isCode = std::min(code.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), code.size()) == 2;
    Expect(isCode, "expected a code such as ja or pt-BR, found \"{}\"", code);
    return LanguageOfLocale(code);
}

DateTime ParseNow(const std::string& text) {
    const auto now = DateTime::ParseIso(text);
    Expect(now.has_value(), "expected YYYY-MM-DDTHH:MM:SS, found \"{}\"", text);
    return *now;
}

template <class Value, class Parser>
void AddOption(CLI::App& app, const char* name, const char* form, const char* help, Value& value, Parser parse) {
    // The target is held by reference and written during parsing, so it must outlive app.parse.
    // Name and parser are copied.
    const auto take = [=, &value](const std::string& text) { value = At(name, [&] { return parse(text); }); };
    // The option keeps the callback's copy, which the analyser loses sight of inside the parser.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    app.add_option_function<std::string>(name, take, help)->type_name(form);
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(Program program, int argc, const char* const* argv) {
    LaunchOptions options;
    CLI::App app(program == Program::Game ? "Vornix" : "Plays Vornix by the commands on standard input.");
    // Made absolute at once, so a later change of the working directory does not matter.
    const auto toPath = [](const std::string& text) { return std::filesystem::absolute(text); };
    AddOption(app, "--data-dir", "DIR", "Where the player's files are kept", options.dataFolder, toPath);
    AddOption(app, "--size", "WxH", "The size of the window (540x960)", options.size, ParseSize);
    AddOption(app, "--config", "FILE", "The configuration file", options.configFile, toPath);
    if (program == Program::Driver) {
        app.add_option("--seed", options.seed, "The seed of every random draw")->type_name("N");
        AddOption(app, "--lang", "CODE", "The device's language", options.language, ParseLanguage);
        AddOption(app, "--now", "YYYY-MM-DDTHH:MM:SS", "The local time at the start", options.now, ParseNow);
        // Each --set takes one value and may be repeated; otherwise a list option would also
        // swallow the arguments after it.
        app.add_option("--set", options.assignments, "A configuration value")
            ->type_name("KEY=VALUE")
            ->allow_extra_args(false);
    }
    try {
        // Asking for help arrives as an exception too. Other parse errors pass through to the
        // caller.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    }
    return options;
}

Configuration LaunchOptions::LoadConfiguration() const {
    Configuration configuration;
    const Path usual = dataFolder / "config.json";
    // With an error code, a failing check reads as "no file" instead of throwing. A file named by
    // the user gets no such check, so its absence is not passed over here.
    std::error_code countsAsAbsent;
    if (!configFile.empty()) {
        configuration.Load(configFile);
    } else if (std::filesystem::exists(usual, countsAsAbsent)) {
        configuration.Load(usual);
    }
    for (const std::string& assignment : assignments) At("--set", [&] { configuration.Assign(assignment); });
    return configuration;
}

}  // namespace vx
