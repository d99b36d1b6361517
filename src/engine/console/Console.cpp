/*
 * Keeps the console's commands in one shared list and runs typed lines against it. Execute splits
 * a line into words, finds the command by name and lets std::visit pick the Run overload that fits
 * its handler. Run throws on a bad argument, and Execute turns that, or a std::exception from the
 * handler itself, into a failed Result.
 */
#include "engine/console/Console.h"

#include <algorithm>
#include <sstream>

#include "base/Error.h"
#include "base/Format.h"
#include "engine/Service.h"

namespace vx {
namespace {

void Run(const std::function<void()>& handler, const std::string& argument) {
    Expect(argument.empty(), "takes no argument");
    handler();
}

void Run(const std::function<void(int)>& handler, const std::string& argument) {
    const std::optional<int> number = ParseNumber<int>(argument);
    Expect(number.has_value(), "takes one whole number");
    handler(*number);
}

void Run(const std::function<void(bool)>& handler, const std::string& argument) {
    Expect(argument == "true" || argument == "false", "takes true or false");
    handler(argument == "true");
}

std::string Help() {
    std::string help;
    for (const auto& command : Console::Commands()) help += fmt::format("{}  {}\n", command.name, command.description);
    return help;
}

}  // namespace

void Console::Add(Command command) {
    auto& commands = Service<Console>()._commands;
    // A known name keeps its place in the list, as its entry is overwritten; a new one goes to the
    // end.
    const auto known = std::ranges::find(commands, command.name, &Command::name);
    (known == commands.end() ? commands.emplace_back() : *known) = std::move(command);
}

const std::vector<Console::Command>& Console::Commands() {
    return Service<Console>()._commands;
}

Console::Result Console::Execute(std::string_view line) {
    std::string name, argument, surplus;
    std::istringstream(std::string(line)) >> name >> argument >> surplus;
    if (name == "help") return {true, Help()};
    const auto command = std::ranges::find(Commands(), name, &Command::name);
    if (command == Commands().end()) return {false, fmt::format("unknown command '{}'; try help", name)};
    try {
        Expect(surplus.empty(), "too many arguments");
        // Runs a copy of the handler, because a handler may itself register commands, which can
        // move or overwrite the entry found above.
        std::visit([&](const auto& handler) { Run(handler, argument); }, Handler(command->handler));
        return {true};
    } catch (const std::exception& error) {
        return {false, fmt::format("{}: {}", name, error.what())};
    }
}

}  // namespace vx
