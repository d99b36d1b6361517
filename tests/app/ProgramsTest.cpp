/*
 * Starts the installed game and driver as child processes in a temporary folder and checks how
 * they end. Bad arguments or data must give status 1 and one log line that names the cause, and a
 * signal must end a driver that is still waiting.
 */
#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>

#include "base/TempFolder.h"
#include "support/ChildProcess.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

/// Runs the real programs.
class ProgramsTest : public testing::Test {
protected:
    void ExpectRefusal(const std::vector<std::string>& command, const std::string& cause) {
        // Removed first so that an earlier program's log can't satisfy or spoil the checks.
        fs::remove(temp.path / "log.txt");
        ChildProcess program(command, temp.path);
        EXPECT_EQ(program.Finish(), 1) << cause;
        EXPECT_THAT(program.ReadLog(), testing::HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(program.ReadLog(), '\n'), 1) << program.ReadLog();
    }

    TempFolder temp;
    const std::string game = InstallFolder() / "bin/vornix";
    const std::string driver = InstallFolder() / "bin/vornix-drive";
};

TEST_F(ProgramsTest, BadInputGivesOneLineAndAFailingStatus) {
    WriteFile(temp.path / "bad.json", "{\"levelsBaseUrl\": ");
    ExpectRefusal({game, "--seed", "1"}, "--seed");
    ExpectRefusal({game, "--size", "540"}, "--size: expected WxH");
    // bad.json is a file, so no folder can be made beneath it.
    ExpectRefusal({game, "--data-dir", "bad.json/saves"}, "the data folder is not writable");
    ExpectRefusal({driver, "--config", "bad.json"}, "bad.json: ");
    ExpectRefusal({driver, "--now", "2025-02-30T00:00:00"}, "--now: expected");
    ExpectRefusal({driver, "--set", "startScene"}, "--set: expected KEY=VALUE");
    ExpectRefusal({driver, "--set", "startScene=nowhere"}, "scenes/nowhere");
    ExpectRefusal({"env", "SDL_VIDEODRIVER=dummy", game, "--data-dir", "saves"}, "no usable OpenGL ES");
}

TEST_F(ProgramsTest, MissingOrDamagedDataIsRefusedAtTheStart) {
    const std::string copy = temp.path / "bin/vornix-drive";
    fs::create_directory(temp.path / "bin");
    // The copy runs beside a data folder that the test fills itself: first not at all, then with a
    // checksum list that names an absent mesh, then with a mesh whose content doesn't match.
    fs::copy_file(driver, copy);
    ExpectRefusal({copy}, "checksums.json is missing or damaged");
    WriteFile(temp.path / "data/checksums.json", R"({"a.mesh": 1})");
    ExpectRefusal({copy}, "a.mesh is missing or damaged");
    WriteFile(temp.path / "data/a.mesh", "rubbish");
    ExpectRefusal({copy}, "a.mesh is missing or damaged");
}

TEST_F(ProgramsTest, ASignalEndsTheDriverInAnOrderlyWay) {
    ChildProcess program({driver, "--set", "startScene=driver-test"}, temp.path);
    program.WriteLine("wait 0\nwait 1e9");
    // The reply to the first wait proves that the driver is running before the signal is sent.
    EXPECT_EQ(program.ReadLine(), R"({"ok":true})");
    program.Signal(SIGTERM);
    EXPECT_LE(program.Finish(), 1);
}

}  // namespace
}  // namespace vx
