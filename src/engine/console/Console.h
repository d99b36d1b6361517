#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vx {

/// The developer console: commands by name, each taking nothing, one whole number, or true or false.
class Console {
public:
    using Handler = std::variant<std::function<void()>, std::function<void(int)>, std::function<void(bool)>>;

    struct Command {
        std::string name;
        std::string description;
        Handler handler;
    };

    struct Result {
        bool ok = false;
        /// What was wrong, or the answer to "help".
        std::string message;
    };

    /// Registering a name again replaces its command.
    template <class Callable>
    static void Register(std::string name, std::string description, Callable callable) {
        Add({std::move(name), std::move(description), std::function(std::move(callable))});
    }

    /// Runs a line such as "add_gold 100". "help" lists the commands.
    static Result Execute(std::string_view line);
    /// In the order registered.
    static const std::vector<Command>& Commands();

private:
    static void Add(Command command);

    std::vector<Command> _commands;
};

}  // namespace vx
