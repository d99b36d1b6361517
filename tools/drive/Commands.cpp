/*
 * Keeps the commands, state parts and conditions that other files register, and runs command lines
 * against them. Execute parses a line, Run finds the command and calls it, and whatever it throws
 * becomes an answer with "ok" false, so a failed command does not end the program.
 */
#include "drive/Commands.h"

#include <map>

namespace vx::drive {
namespace {

struct Registry {
    std::map<std::string, Command> commands;
    std::map<std::string, Condition> conditions;
    std::vector<StatePart> stateParts;
};

// Built on first use, so registrations made while statics are initialised work in whatever order
// the files come.
Registry& Registered() {
    static Registry registry;
    return registry;
}

template <class Entry>
Entry Find(const std::map<std::string, Entry>& entries, const std::string& name, std::string_view kind) {
    // An unknown name fails with the list of known ones, which the map gives in alphabetical
    // order.
    if (entries.contains(name)) return entries.at(name);
    std::vector<std::string_view> known;
    for (const auto& entry : entries) known.push_back(entry.first);
    Fail("unknown {} \"{}\" (known: {})", kind, name, fmt::join(known, ", "));
}

Json Run(Driver& driver, Arguments arguments) {
    const auto& commands = Registered().commands;
    std::string name = arguments.Word();
    const auto next = commands.lower_bound(name);
    // For "play", lower_bound finds "play random" if "play" itself is not registered, and the
    // second word is then joined to the name. If "play" is registered it is found first, and the
    // second word stays an argument.
    const bool hasTwoWords = next != commands.end() && next->first.starts_with(name + ' ');
    if (hasTwoWords && !arguments.IsEmpty()) name += ' ' + arguments.Word();
    const Command command = Find(commands, name, "command");
    try {
        return command(driver, arguments);
    } catch (const FailureWith& failure) {
        // Caught ahead of the general case, which would lose the members. The command's name is
        // put before the cause.
        throw FailureWith(fmt::format("{}: {}", name, failure.what()), failure.Members());
    } catch (const std::exception& error) {
        Fail("{}: {}", name, error.what());
    }
}

}  // namespace

bool AddCommand(std::string name, Command command) {
    // False when the name is taken, in which case the first registration stays.
    return Registered().commands.emplace(std::move(name), command).second;
}

bool AddState(StatePart part) {
    Registered().stateParts.push_back(part);
    return true;
}

bool AddCondition(std::string key, Condition condition) {
    return Registered().conditions.emplace(std::move(key), condition).second;
}

Json Execute(Driver& driver, std::string_view line) try {
    Json answer = Run(driver, Arguments(line));
    // A command with nothing to tell returns null, which must become an object before "ok" can go
    // in front.
    if (answer.IsNull()) answer = Json::Members();
    answer.AsObject().emplace(answer.AsObject().begin(), "ok", true);
    return answer;
} catch (const FailureWith& failure) {
    Json answer = failure.Members();
    auto& members = answer.AsObject();
    members.insert(members.begin(), {{"ok", false}, {"error", failure.what()}});
    return answer;
} catch (const std::exception& error) {
    return Json::Members{{"ok", false}, {"error", error.what()}};
}

Json CurrentState() {
    Json state;
    for (const StatePart part : Registered().stateParts) part(state);
    return state;
}

Condition FindCondition(const std::string& key) {
    return Find(Registered().conditions, key, "condition");
}

}  // namespace vx::drive
