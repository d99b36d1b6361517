/*
 * Tests small services against a scripted device and settings kept by the test platform. Time
 * passes only through Step and RunFor, and RunFor counts real seconds whatever Time::SetScale
 * says, which lets the tests tell real-time behaviour from game-time behaviour.
 */
#include "core/data/AssetsSO.h"
#include "core/services/AudioManager.h"
#include "core/services/DeviceChecking.h"
#include "core/services/FontAssetSO.h"
#include "core/services/FontHandler.h"
#include "core/services/IngameTimeCounter.h"
#include "core/services/PlayerPrefsManager.h"
#include "core/services/RealTimeCounter.h"
#include "core/services/VibrationExtension.h"
#include "core/services/WaitAdsScreen.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Font.h"
#include "support/EngineTest.h"

namespace vx {

using ServicesTest = EngineTest;

TEST_F(ServicesTest, TheFontLoadAlwaysCompletes) {
    platform->GetDevice().language = SystemLanguage::Arabic;
    // Only English has fonts and one of its two assets doesn't exist. The Arabic device must
    // therefore fall back to English, and the load must finish with a usable font for both flags
    // and a single error.
    AssetsSO::Instance()->fontAssetSO->fonts = {
        {SystemLanguage::English, Asset<Font>("fonts/outline"), Asset<Font>("gone")}};
    const AsyncHandle load = FontHandler::InitFont();
    RunFor(0.5);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(PlayerPrefsManager::Language(), SystemLanguage::Arabic);
    EXPECT_EQ(FontHandler::GetFontAsset(false).Id(), "fonts/outline");
    EXPECT_TRUE(FontHandler::GetFontAsset(true).Get());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("gone")));
}

TEST_F(ServicesTest, TheClocksTickInRealTimeAndOneCountsGameTime) {
    Object& owner = Spawn("{}");
    int ticks = 0;
    float gameSeconds = 0;
    RealTimeCounter::Instance()->AddEventCounterCallBack(&owner, [&](DateTime) { ++ticks; });
    IngameTimeCounter::Instance()->AddEventCounterCallBack(&owner, [&](float seconds) { gameSeconds += seconds; });
    Time::SetScale(2);
    // One real second at scale 2 is two game seconds; the 2.5 seconds at scale 0 add none.
    // Together 3.5 real seconds pass, hence three ticks.
    RunFor(1);
    Time::SetScale(0);
    RunFor(2.5);
    EXPECT_EQ(ticks, 3);
    EXPECT_NEAR(gameSeconds, 2, 0.05);
    // The callbacks are tied to this owner, so no tick may arrive after it is destroyed.
    owner.DestroyNow();
    RunFor(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(ServicesTest, TheMixerFollowsTheSettingsAndAFadeReplacesAnother) {
    // Stored before the manager exists, so the music gain shows that it takes up saved settings.
    // Half volume gives -20 and zero gives -40.
    PlayerPrefsManager::SetMusic(0.5f);
    auto& audio = Spawn(R"({"AudioManager": {"audioSourceBG": ".", "audioSourceSFX": "."}, "AudioSource": {}})")
                      .Require<AudioManager>();
    Step();
    audio.SetSFXVolumn(0);
    EXPECT_EQ(AudioMixer::Gain(AudioGroup::Music), -20);
    EXPECT_EQ(AudioMixer::Gain(AudioGroup::Effects), -40);
    EXPECT_EQ(PlayerPrefsManager::SoundFX(), 0);

    audio.TweeningBGMusicVolumn(0, 2);
    // Halfway through the first fade a second one takes over. The wait runs past the end of the
    // first, which would have pulled the volume to 0 if it were still active.
    RunFor(1);
    audio.TweeningBGMusicVolumn(0.9f, 0.2f);
    RunFor(2);
    EXPECT_FLOAT_EQ(audio.audioSourceBG->Volume(), 0.9f);

    // With game time stopped, the old music must still fade from 0.9 to silence.
    Time::SetScale(0);
    audio.PlayPrepareBattleMusic(AudioManager::MusicType::Tournament);
    RunFor(0.3);
    EXPECT_EQ(audio.audioSourceBG->Volume(), 0);
}

TEST_F(ServicesTest, TheDeviceDecidesAdsAndVibration) {
    ScriptedDevice& device = platform->GetDevice();
    // The limit is exclusive: 3900 is refused and 3901 accepted. Memory is set before Add because
    // the result is read right after it.
    for (const int megabytes : {3900, 3901}) {
        device.memoryMegabytes = megabytes;
        auto& checking = Spawn("{}").Add<DeviceChecking>();
        EXPECT_EQ(checking.canLoadInters, megabytes == 3901);
        checking.GetObject().DestroyNow();
    }
    VibrationExtension::VibCollectFood();
    platform->settings.SetInt("VIBRATION", 2);
    VibrationExtension::VibCollectFood();
    // Two calls leave one vibration, since the setting 2 silences the second.
    EXPECT_THAT(device.vibrations, testing::ElementsAre(50));
}

TEST_F(ServicesTest, TheWaitScreenKeepsItsFirstTimerUntilItIsHidden) {
    auto& screen = Spawn(R"({"active": false, "WaitAdsScreen": {}})").Require<WaitAdsScreen>();
    // True starts a timer that hides the screen, and a later false doesn't stop it. HideScreen
    // does discard it, so the second false leaves the screen up.
    screen.ShowScreen(true);
    screen.ShowScreen(false);
    RunFor(5.1);
    EXPECT_FALSE(screen.IsActive());

    screen.ShowScreen(true);
    screen.HideScreen();
    screen.ShowScreen(false);
    RunFor(5.1);
    EXPECT_TRUE(screen.IsActive());
}

}  // namespace vx
