/*
 * Runs the game on a virtual X display and judges it from outside: xdotool clicks, the server's
 * framebuffer file shows the colour, and the exit status tells how it quit.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "base/TempFolder.h"
#include "support/ChildProcess.h"

namespace vx {
namespace {

using namespace std::chrono_literals;

/// The game in a real window that fills a virtual display, whose pixels the server keeps in a file.
class WindowTest : public testing::Test {
protected:
    // The server is stopped and awaited before the folder with its framebuffer file is removed.
    ~WindowTest() override {
        server.Signal(SIGTERM);
        server.Finish();
    }

    /// The display's last pixel, as blue, green and red bytes.
    bool CornerTurns(std::string_view color) const {
        // Sleeps 20 ms between tries, so it gives up after about 30 seconds.
        for (int tries = 0; tries < 1500; ++tries, std::this_thread::sleep_for(20ms)) {
            const std::string pixels = ReadFile(temp.path / "Xvfb_screen0");
            if (pixels.substr(pixels.size() - 4, 3) == color) return true;
        }
        return false;
    }

    void Click(const std::string& x, const std::string& y) const {
        EXPECT_EQ(ChildProcess({"env", display, "xdotool", "mousemove", x, y, "click", "1"}, temp.path).Finish(), 0);
    }

    TempFolder temp;
    // Xvfb picks a free display and prints its number, which the next member reads, so the server
    // must be declared first.
    ChildProcess server{{"Xvfb", "-displayfd", "1", "-screen", "0", "270x480x24", "-fbdir", ".", "-nolisten", "tcp"},
                        temp.path};
    const std::string display = "DISPLAY=:" + server.ReadLine().value();
};

TEST_F(WindowTest, TheMouseIsAFingerAndASignalIsANormalQuit) {
    // The lengths are explicit because the zero bytes would otherwise end the text.
    constexpr std::string_view BLUE("\xff\0\0", 3), RED("\0\0\xff", 3);
    WriteFile(temp.path / "saves/config.json", R"({"startScene": "driver-test"})");
    ChildProcess game({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", InstallFolder() / "bin/vornix",
                       "--data-dir", "saves", "--size", "270x480"},
                      temp.path);
    ASSERT_TRUE(CornerTurns(BLUE)) << game.ReadLog();
    Click("25", "12");
    EXPECT_TRUE(CornerTurns(RED));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << game.ReadLog();
}

}  // namespace
}  // namespace vx
