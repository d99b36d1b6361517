/*
 * Feeds window events to an Application on a scripted platform and checks what reaches components
 * and the Input service. A listener appends one word per callback to a setting, which the tests
 * read back from disk, so the order of the callbacks and the saving are checked together.
 */
#include <gmock/gmock.h>

#include "app/Application.h"
#include "base/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "platform/scripted/ScriptedPlatform.h"

namespace vx {
namespace {

using Kind = WindowEvent::Kind;

/// Writes what it hears into the settings, the way the game saves.
class Listener : public Component {
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus " : "blur "); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause " : "resume "); }
    void OnLowMemory() override { Note("memory "); }

    static void Note(const char* what) {
        SettingsStore& settings = Platform::Get().settings;
        settings.SetString("heard", settings.GetString("heard") + what);
    }
};

class ApplicationTest : public testing::Test {
protected:
    // The start scene is configured before the application is built, hence the optional, which
    // also lets a test destroy it early.
    ApplicationTest() {
        platform.configuration.Set("startScene", "driver-test");
        application.emplace(Vec2i(540, 960), 0);
        Service<World>().Persistent().Add<Listener>();
    }

    // Opens a second store on the file, so it sees only what has been written out.
    std::string HeardOnDisk() const { return SettingsStore(temp.path / "settings.json").GetString("heard"); }

    TempFolder temp;
    ScriptedPlatform platform{temp.path};
    std::optional<Application> application;
};

TEST_F(ApplicationTest, TheFocusIsLostOnBackgroundingAndBeforeEveryQuit) {
    for (const Kind kind : {Kind::LowMemory, Kind::Paused, Kind::FocusLost}) application->Handle({kind});
    // Paused sends the blur before the pause, so the FocusLost after it adds nothing.
    EXPECT_EQ(HeardOnDisk(), "memory blur pause ");
    for (const Kind kind : {Kind::Resumed, Kind::FocusGained, Kind::FocusLost}) application->Handle({kind});
    // Destruction blurs once more, though the focus had already gone.
    application.reset();
    EXPECT_EQ(HeardOnDisk(), "memory blur pause resume focus blur blur ");
}

TEST_F(ApplicationTest, LosingTheFocusLetsGoOfFingersAndKeys) {
    application->Handle({.kind = Kind::TouchDown, .position = {10, 60}});
    application->Handle({.kind = Kind::KeyDirection, .value = {1, 0}});
    application->Handle({Kind::FocusLost});
    application->Handle({Kind::TouchUp});

    const Input& input = Service<Input>();
    // Down and Cancel only: the late TouchUp finds no finger left.
    ASSERT_EQ(input.touches.size(), 2u);
    EXPECT_EQ(input.touches[1].kind, TouchEvent::Kind::Cancel);
    // Window y runs down and touch y runs up: 960 - 60 = 900.
    EXPECT_EQ(input.touches[1].position, Vec2(10, 900));
    EXPECT_EQ(input.keyDirection, Vec2(0));
}

}  // namespace
}  // namespace vx
