/*
 * Command line entry of the bake: turns the arguments into folders, runs a Baker and prints its
 * report. Warnings leave the exit code alone, while a mistake or an escaped exception makes it a
 * failure.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "bake/Baker.h"

int main(int argc, char** argv) try {
    if (argc < 4) {
        fmt::print(stderr,
                   "usage: vornix-bake PROJECT OUTPUT CONTENT...   (content folders are relative to the project)\n");
        return EXIT_FAILURE;
    }
    vx::bake::Folders folders{.project = std::filesystem::absolute(argv[1]),
                              .output = std::filesystem::absolute(argv[2])};
    // Content starts at the third argument, so a call with five arguments in all after the program
    // name gives three content folders.
    for (int i = 3; i < argc; ++i) folders.content.push_back(folders.project / argv[i]);
    const char* cache = std::getenv("VORNIX_BAKE_CACHE");

    const auto report = vx::bake::Baker(std::move(folders), cache ? cache : "").Run();
    for (const std::string& warning : report.warnings) fmt::print(stderr, "warning: {}\n", warning);
    for (const std::string& mistake : report.mistakes) fmt::print(stderr, "{}\n", mistake);
    if (report.baked > 0) fmt::print("Baked {} files.\n", report.baked);
    return report.mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "vornix-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
