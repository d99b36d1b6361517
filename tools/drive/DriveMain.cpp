#include <iostream>

#include "base/TempFolder.h"
#include "drive/Commands.h"

namespace vx::drive {
namespace {

/// Answers each line of standard input. Returns whether every command succeeded.
bool Serve(Driver& driver) {
    bool isAllWell = true;
    for (std::string line; std::cout && !Driver::IsStopping() && std::getline(std::cin, line);) {
        if (Arguments(line).IsEmpty()) continue;
        const Json answer = Execute(driver, line);
        isAllWell &= answer.Get("ok").AsBool();
        // Flushed: whoever drives waits for each answer before it sends the next line.
        std::cout << answer.Dump() << '\n' << std::flush;
    }
    return isAllWell;
}

}  // namespace
}  // namespace vx::drive

int main(int argc, char** argv) try {
    auto options = vx::LaunchOptions::Parse(vx::LaunchOptions::Program::Driver, argc, argv);
    if (!options) return EXIT_SUCCESS;
    // Unless a folder is named every run is a first one, and the player's own saves are never touched.
    std::optional<vx::TempFolder> scratch;
    if (options->dataFolder.empty()) options->dataFolder = scratch.emplace().path;
    vx::drive::Driver::StopOnSignals();
    vx::drive::Driver driver(*options);
    return vx::drive::Serve(driver) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "vornix-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
