/*
 * Runs the start-up splash step by step and checks what its loading bar shows, how long it takes,
 * how it copes with a silent ad layer or damaged data, and which resets a new day brings. Play
 * drives the splash and notes texts and percentages until the gameplay scene is active or the time
 * is up. Quit replaces the engine, so that the next Play in the same test is a fresh start on the
 * same platform.
 */
#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "core/startup/LoadingBar.h"
#include "core/startup/SplashSceneManager.h"
#include "engine/Time.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "shop/ads/AdsController.h"
#include "support/EngineTest.h"

namespace vx {

using testing::ElementsAre;
using testing::HasSubstr;

class SplashTest : public EngineTest {
protected:
    // The scene that follows the splash is an empty one here, so that arriving is only a matter of
    // its name.
    SplashTest() { PutData("scenes/gameplay-scene.template", "{}"); }

    /// Plays the splash for at most that long, and gives the texts that the bar showed, without their dots.
    std::vector<std::string> Play(double seconds = 20) {
        if (!SplashSceneManager::Instance()) Scenes::Load("splash-scene");
        // The empty first entry gives back() something to compare with, and the return drops it
        // again. A text is kept only when it differs from the one before, so moving dots add
        // nothing.
        std::vector<std::string> texts{""};
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !HasArrived(); Step()) {
            // continue still runs the Step in the loop's header, so time moves on while there is
            // no splash.
            if (!SplashSceneManager::Instance()) continue;
            const std::string& shown = SplashSceneManager::Instance()->progressBar->text->Text();
            const std::string text = shown.substr(0, shown.find('.'));
            if (text != texts.back()) texts.push_back(text);
            const int fill = std::lround(SplashSceneManager::Instance()->progressBar->image->FillAmount() * 100);
            if (fill != fills.back()) fills.push_back(fill);
        }
        return {texts.begin() + 1, texts.end()};
    }

    static bool HasArrived() { return Scenes::ActiveName() == "gameplay-scene"; }

    void Quit() {
        Service<World>().SendFocus(false);
        engine.reset();
        StartEngine();
    }

    /// The percentages that the bar has shown.
    std::vector<int> fills{0};
};

TEST_F(SplashTest, TakesItsStepsInOrderAndInTheScriptedTime) {
    EXPECT_THAT(Play(),
                ElementsAre("Preparing datas", "Load user datas", "Load fonts", "Checking datas", "Load assets"));
    EXPECT_THAT(fills, ElementsAre(0, 10, 15, 20, 40, 60, 65, 70, 75, 80, 100));
    EXPECT_TRUE(HasArrived());
    EXPECT_NEAR(Time::RealNow(), 3 + 0.25 + 1.5 + 2 + 0.5, 0.3);
}

TEST_F(SplashTest, GoesOnWhenTheAdLayerNeverAnswers) {
    Play(3.8);
    // From here on the ad layer does nothing more. The splash is still waiting after 3.8 + 10
    // seconds and has moved on by 16.8, since a further Play goes on with the splash that is
    // there.
    AdsController::Instance()->StopAllRoutines();
    Play(10);
    EXPECT_FALSE(HasArrived());
    Play(3);
    EXPECT_TRUE(HasArrived());
}

TEST_F(SplashTest, TheDailyResetsRunOnTheFirstStartOfADayOnly) {
    using enum DiggingSiteState;
    platform->GetClock().SetNow(DateTime(2025, 3, 1, 23));
    Play();
    EXPECT_EQ(UserData().lastTimeUserEnterGame, DateTime(2025, 3, 1));
    MinigameData().diggingDataRuntime.diggingSiteDatas = {
        {1, IsDigging}, {2, IsDugUnClaim}, {3, IsDugClaimed}, {4, Normal}};
    MinigameData().sortGameDataRuntime = {.level = 7};
    Quit();
    Play();
    EXPECT_EQ(MinigameData().sortGameDataRuntime.level, 7);

    Quit();
    // The clock was set to 23:00 on 1 March, so one more hour makes the next start the first of 2
    // March: level 7 falls back to 1, and sites 3 and 4 lose their reward while 1 and 2 keep
    // theirs.
    platform->GetClock().Advance(TimeSpan::FromHours(1));
    Play();
    EXPECT_EQ(MinigameData().sortGameDataRuntime.level, 1);
    EXPECT_EQ(MinigameData().sortGameDataRuntime.participate.freeLeftCount, 10);
    std::vector<int> rewards;
    for (const DiggingSiteData& site : MinigameData().diggingDataRuntime.diggingSiteDatas)
        rewards.push_back(site.rewardID);
    EXPECT_THAT(rewards, ElementsAre(1, 2, 0, 0));
}

TEST_F(SplashTest, DamagedGameDataStopsItBeforeAnySaveIsTouched) {
    PutData("tables/achievements.bytes", "not zlib");
    EXPECT_THAT(Play().back(), HasSubstr("could not be read"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tables/achievements")));
    Quit();

    PutData("registries/items.asset", R"({"type": "ItemAssetSO"})");
    Play();
    EXPECT_FALSE(HasArrived());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the item registry is empty")));
    Quit();
    // Looked at after the last Quit, so neither the stopped splash nor the loss of focus may have
    // made the folder.
    EXPECT_FALSE(std::filesystem::exists(platform->dataFolder / "DT"));
}

}  // namespace vx
