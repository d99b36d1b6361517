#include <algorithm>
#include <atomic>
#include <chrono>

#include "base/Error.h"
#include "base/Parallel.h"
#include "scenarios/Scenario.h"

namespace vx {
namespace {

/// Every scenario's path below the folder, without the ending.
std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SCENARIO_FOLDER)) {
        if (entry.path().extension() != ".scenario") continue;
        names.push_back(entry.path().lexically_relative(SCENARIO_FOLDER).replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Select(const std::vector<std::string>& wanted) {
    std::vector<std::string> names = AllNames();
    if (wanted.empty()) return names;
    const auto matches = [](const std::string& name, const std::string& wish) {
        return (name + '/').starts_with(wish + '/');
    };
    for (const std::string& wish : wanted) {
        Expect(std::ranges::any_of(names, [&](const auto& name) { return matches(name, wish); }), "no scenario {}",
               wish);
    }
    std::erase_if(names, [&](const auto& name) {
        return std::ranges::none_of(wanted, [&](const auto& wish) { return matches(name, wish); });
    });
    return names;
}

bool Passes(const std::string& name) try {
    const auto start = std::chrono::steady_clock::now();
    Scenario(InstallFolder() / "scenarios" / name).Play(ReadFile(Path(SCENARIO_FOLDER) / (name + ".scenario")));
    const std::chrono::duration<double> length = std::chrono::steady_clock::now() - start;
    fmt::print("[       OK ] {} ({:.1f} s)\n", name, length.count());
    return true;
} catch (const std::exception& error) {
    fmt::print("[  FAILED  ] {}: {}\n", name, error.what());
    return false;
}

}  // namespace
}  // namespace vx

/// Plays the named scenarios or folders of them, or else all, side by side.
int main(int argc, char** argv) try {
    const std::vector<std::string> names = vx::Select({argv + 1, argv + argc});
    std::atomic<int> failures = 0;
    vx::ParallelFor(names.size(), 1, [&](std::size_t i) { failures += !vx::Passes(names[i]); });
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "vornix-scenarios: {}\n", error.what());
    return EXIT_FAILURE;
}
