/*
 * Exercises the desktop services that carry state over frames or runs: the settings file, the
 * dispatcher, the configuration and the boot clock, and also the mapping from locale to language.
 * Saved state is read back through a new object on the same file, so that the values checked come
 * from the disk and not from memory.
 */
#include <thread>

#include "platform/desktop/BootClock.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, SettingsReachTheFileByThemselvesAndKeepTheirKinds) {
    SettingsStore& settings = platform->settings;
    settings.SetInt("LANGUAGE", 22);
    settings.SetFloat("MUSIC", 0.1f);
    settings.SetString("VERSION", "3.0.0");
    settings.SetInt("gone", 1);
    // The key goes through a frame before it is deleted, so the deletion has to undo a value that
    // the store already held. Save is not called: the second of frames below must be enough for
    // the file to be written.
    Step();
    settings.DeleteKey("gone");
    RunFor(1);

    const SettingsStore read(platform->dataFolder / "settings.json");
    EXPECT_EQ(read.GetInt("LANGUAGE"), 22);
    // Compared exactly: the text in the file must bring back the same float, with no rounding.
    EXPECT_EQ(read.GetFloat("MUSIC"), 0.1f);
    EXPECT_EQ(read.GetString("VERSION"), "3.0.0");
    // The key holds a string, so reading it as an int gives the fallback 7 and no conversion.
    EXPECT_EQ(read.GetInt("VERSION", 7), 7);
    EXPECT_FALSE(read.HasKey("gone"));
}

TEST_F(PlatformTest, DamagedSettingsAreMovedAside) {
    // An object cut off in the middle is damaged, and so is valid JSON whose root is not an
    // object.
    for (const std::string damage : {"", "{\"MUSIC\": 0.", "[1]"}) {
        const TempFolder folder;
        WriteFile(folder.path / "settings.json", damage);
        // The store is a temporary that ends with this statement, and the new file must be
        // complete by the next one.
        SettingsStore(folder.path / "settings.json").SetInt("fresh", 1);
        EXPECT_EQ(ReadFile(folder.path / "settings.json.damaged"), damage);
        EXPECT_EQ(Json::Parse(ReadFile(folder.path / "settings.json")).Dump(), R"({"fresh":1})");
    }
}

TEST_F(PlatformTest, SettingsThatCouldNotBeWrittenAreKeptForTheNextTry) {
    const Path obstacle = platform->dataFolder / "settings.json.tmp";
    // A folder that has the name of the temporary file keeps the store from writing it.
    std::filesystem::create_directory(obstacle);
    platform->settings.SetInt("kept", 1);
    RunFor(2);
    // Two seconds of frames bring one error, so a save that keeps failing does not report itself
    // in each frame.
    EXPECT_EQ(TakeErrors().size(), 1u);
    std::filesystem::remove(obstacle);
    EXPECT_TRUE(platform->settings.Save());
    EXPECT_EQ(SettingsStore(platform->dataFolder / "settings.json").GetInt("kept"), 1);
}

TEST_F(PlatformTest, DispatchedActionsRunInOrderInTheNextFrame) {
    std::string order;
    Dispatcher& dispatcher = platform->dispatcher;
    std::thread([&] {
        // The inner action is queued while the outer one runs, so it waits for the following
        // frame: "ab" after one step, "abc" after two.
        dispatcher.Enqueue([&] { order += 'a', dispatcher.Enqueue([&] { order += 'c'; }); });
        // An action that throws is reported as one error and must not keep the next one from
        // running.
        dispatcher.Enqueue([] { Fail("broken"); });
        dispatcher.Enqueue([&] { order += 'b'; });
    }).join();
    // The join above guarantees that the three outer actions are queued before this frame starts.
    Step();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(TakeErrors().size(), 1u);
    Step();
    EXPECT_EQ(order, "abc");
}

TEST_F(PlatformTest, ConfigurationIsEmptyUntilSetAndLaterValuesWin) {
    Configuration configuration;
    WriteFile(temp.path / "config.json", R"({"levelsBaseUrl": "", "tries": 3, "debug": true, "key": "old"})");
    configuration.Load(temp.path / "config.json");
    EXPECT_FALSE(configuration.HasNetworkAddress());
    // Only the first equals sign separates key from value; the one in the query stays part of the
    // address.
    configuration.Assign("levelsBaseUrl=http://host/?a=b");
    EXPECT_EQ(configuration.Text("levelsBaseUrl"), "http://host/?a=b");
    EXPECT_TRUE(configuration.HasNetworkAddress());
    EXPECT_EQ(configuration.Number("tries"), 3);
    EXPECT_TRUE(configuration.Flag("debug"));
    EXPECT_THAT([&] { configuration.Number("key"); }, FailsWith("key: "));
}

TEST_F(PlatformTest, SettingTheDeviceClockMovesNothingUntilTheMachineRestarts) {
    const auto timeAt = [&](std::string bootId, TimeSpan (*uptime)(), DateTime (*deviceClock)()) {
        // A new BootClock is made for each call, so what it knows of earlier calls can come only
        // from clock.txt.
        return BootClock(temp.path / "clock.txt", {bootId, uptime, deviceClock}).UtcNow().ToIso();
    };
    const auto oneHour = [] { return TimeSpan::FromHours(1); };
    const auto threeHours = [] { return TimeSpan::FromHours(3); };
    const auto nextYear = [] { return DateTime(2026, 5, 1); };
    EXPECT_EQ(timeAt("first", oneHour, [] { return DateTime(2025, 5, 1, 9); }), "2025-05-01T09:00:00");
    // Same boot id, so the device clock is ignored and the growth in uptime counts: 09:00 + (3 -
    // 1) hours = 11:00.
    EXPECT_EQ(timeAt("first", threeHours, nextYear), "2025-05-01T11:00:00");
    // After a restart the old uptime is no measure any more, and the device clock is taken as it
    // stands.
    EXPECT_EQ(timeAt("second", oneHour, nextYear), "2026-05-01T00:00:00");

    const BootClock real(temp.path / "clock.txt");
    EXPECT_NEAR((real.Now() - real.DeviceNow()).TotalSeconds(), 0, 5);
}

TEST(SystemLanguage, IsReadFromALocale) {
    // The separator may be a hyphen or an underscore, and an encoding suffix makes no difference.
    // The region can matter: zh, zh_CN and zh_TW have three different numbers.
    const std::pair<const char*, int> cases[] = {{"af", 0},     {"C.UTF-8", 10},     {"ja_JP.UTF-8", 22}, {"nb_NO", 26},
                                                 {"pt-BR", 28}, {"th", 36},          {"vi_VN", 39},       {"zh", 6},
                                                 {"zh_CN", 40}, {"zh_TW.UTF-8", 41}, {"hi_IN", 42},       {"", 42}};
    for (const auto& [locale, number] : cases) EXPECT_EQ(static_cast<int>(LanguageOfLocale(locale)), number) << locale;
}

}  // namespace
}  // namespace vx
