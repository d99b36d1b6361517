/*
 * Runs the rest of the command's line in the engine's console, fails with the console's message,
 * or steps once and answers with it.
 */
#include "drive/Commands.h"
#include "engine/console/Console.h"

namespace vx::drive {
namespace {

Json RunInConsole(Driver& driver, Arguments& arguments) {
    const Console::Result result = Console::Execute(arguments.Rest());
    Expect(result.ok, "{}", result.message);
    driver.Step();
    return Json::Members{{"message", result.message}};
}

const bool registered = AddCommand("console", RunInConsole);

}  // namespace
}  // namespace vx::drive
