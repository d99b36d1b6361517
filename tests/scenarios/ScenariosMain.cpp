#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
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

/// The folder of scenarios that take minutes each, played only when named.
constexpr std::string_view LONG_FOLDER = "long/";

std::vector<std::string> Select(const std::vector<std::string>& wanted) {
    std::vector<std::string> names = AllNames();
    if (wanted.empty()) {
        std::erase_if(names, [](const std::string& name) { return name.starts_with(LONG_FOLDER); });
        return names;
    }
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

/// How long each scenario took when it was last played, in seconds.
using Lengths = std::map<std::string, double>;

Path LengthsFile() {
    return InstallFolder() / "scenarios" / "lengths.json";
}

Lengths LastLengths() try {
    // The parsed list is kept while its members are read: a loop over a temporary's member would read freed names.
    const Json list = Json::Parse(ReadFile(LengthsFile()));
    Lengths lengths;
    for (const auto& [name, seconds] : list.AsObject()) {
        lengths[name] = seconds.AsNumber();
    }
    return lengths;
} catch (const std::exception&) {
    return {};
}

void KeepLengths(const Lengths& lengths) {
    Json::Members members;
    for (const auto& [name, seconds] : lengths) members.emplace_back(name, std::round(seconds * 10) / 10);
    ReplaceFile(LengthsFile(), Json(std::move(members)).Dump(0));
}

/// The longest first, as the last run found them, and those never played before them all: a long scenario that
/// starts last would keep every core but one waiting for it.
void LongestFirst(std::vector<std::string>& names, const Lengths& lengths) {
    const auto length = [&](const std::string& name) {
        const auto found = lengths.find(name);
        return found == lengths.end() ? std::numeric_limits<double>::infinity() : found->second;
    };
    std::ranges::stable_sort(names, std::ranges::greater{}, length);
}

/// Plays a scenario and answers how many seconds it took, or nothing when it failed.
std::optional<double> Play(const std::string& name) try {
    const auto start = std::chrono::steady_clock::now();
    Scenario(InstallFolder() / "scenarios" / name).Play(ReadFile(Path(SCENARIO_FOLDER) / (name + ".scenario")));
    const std::chrono::duration<double> length = std::chrono::steady_clock::now() - start;
    fmt::print("[       OK ] {} ({:.1f} s)\n", name, length.count());
    return length.count();
} catch (const std::exception& error) {
    fmt::print("[  FAILED  ] {}: {}\n", name, error.what());
    return std::nullopt;
}

}  // namespace
}  // namespace vx

/// Plays the named scenarios or folders of them, or else all but the long ones, side by side, the longest first.
int main(int argc, char** argv) try {
    std::vector<std::string> names = vx::Select({argv + 1, argv + argc});
    vx::Lengths lengths = vx::LastLengths();
    vx::LongestFirst(names, lengths);
    std::atomic<int> failures = 0;
    std::mutex keeping;
    vx::ParallelFor(names.size(), 1, [&](std::size_t i) {
        const std::optional<double> length = vx::Play(names[i]);
        if (!length) ++failures;
        const std::scoped_lock lock(keeping);
        if (length) lengths[names[i]] = *length;
    });
    vx::KeepLengths(lengths);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "vornix-scenarios: {}\n", error.what());
    return EXIT_FAILURE;
}
