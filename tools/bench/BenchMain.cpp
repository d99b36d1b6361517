#include <cstdlib>
#include <iostream>

#include <sys/resource.h>

#include "base/TempFolder.h"
#include "bench/BattleCase.h"
#include "bench/FrameSamples.h"
#include "bench/MenuCase.h"
#include "bench/OverworldCase.h"
#include "drive/Commands.h"
#include "engine/render/Quality.h"

namespace vx::bench {
namespace {

constexpr glm::ivec2 BENCH_SIZE{540, 960};
constexpr double START_LIMIT_SECONDS = 60;
constexpr std::string_view ONE_MENU = "menu:";

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::round(static_cast<double>(usage.ru_maxrss) / 1024);
}

/// Starts a new game, times it, creates a character and runs each case.
Json Measure(const LaunchOptions& options) {
    // The window is not the game's start: the game's own comes up before it starts, too.
    const double start = NowMs();
    drive::Driver driver(options);
    const auto isReady = drive::FindCondition("control");
    Expect(driver.WaitUntil([&] { return isReady("Turn"); }, START_LIMIT_SECONDS), "the game did not start");
    // Simulated time costs nothing here, so what is measured is the work beyond the scripted waits.
    const double startMs = NowMs() - start;

    driver.NeedGraphics();
    Quality::SetLevel(Quality::LOWEST);
    const Json created = drive::Execute(driver, "play creation");
    Expect(created.Get("ok").AsBool(), "play creation: {}", created.Dump());

    // VORNIX_BENCH_ONLY=battle, or =menu or =menu:NAME for one menu, measures that alone, which is quicker to profile.
    const char* named = std::getenv("VORNIX_BENCH_ONLY");
    const std::string_view only = named ? named : "";
    if (only == "battle") return Json::Members{{"battle", BattleCase(driver).Run()}};
    if (only == "menu") return Json::Members{{"menu", MenuCase(driver).Run()}};
    if (only.starts_with(ONE_MENU)) {
        return Json::Members{{"menu", MenuCase(driver, std::string(only.substr(ONE_MENU.size()))).Run()}};
    }
    OverworldCase overworld(driver);
    Json figures = Json::Members{{"overworld", overworld.Run()}};
    figures["battle"] = BattleCase(driver).Run();
    figures["menu"] = MenuCase(driver).Run();
    figures["map_load_ms"] = std::round(overworld.SlowestMapLoadMs());
    figures["start_overhead_ms"] = std::round(startMs);
    figures["peak_rss_mb"] = PeakResidentMb();
    return figures;
}

}  // namespace
}  // namespace vx::bench

int main(int argc, char** argv) try {
    auto options = vx::LaunchOptions::Parse(vx::LaunchOptions::Program::Driver, argc, argv);
    if (!options) return EXIT_SUCCESS;
    std::optional<vx::TempFolder> scratch;
    if (options->dataFolder.empty()) options->dataFolder = scratch.emplace().path;
    options->size = vx::bench::BENCH_SIZE;
    std::cout << vx::bench::Measure(*options).Dump() << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "vornix-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
