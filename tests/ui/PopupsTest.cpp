/*
 * Shows popups in the gameplay scene and interrupts them: reopening during a close, tapping twice,
 * or holding back an intro. Callbacks are counted, because a transition that is cut short still
 * has to report its end, and only once. Settings, opened links and world speed show the effects
 * outside the popups.
 */
#include "core/save/SavedData.h"
#include "core/services/PlayerPrefsManager.h"
#include "engine/canvas/Slider.h"
#include "engine/text/Label.h"
#include "progression/journey/ComingSoonPopup.h"
#include "ui/BasePanel.h"
#include "ui/GameplayTest.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/TopPanel.h"
#include "ui/panels/RatePopup.h"
#include "ui/panels/SettingPopup.h"
#include "ui/rewards/CollectRewardItem.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

using PopupsTest = GameplayTest;

TEST_F(PopupsTest, ShowingAPopupThatIsClosingEndsTheCloseFirst) {
    SettingPopup& popup = *Gui().topPanel->settingPopup;
    Press("Settings");
    int closed = 0;
    popup.Close({}, [&] { ++closed; });
    Step(5);
    popup.Show();
    // No frame has passed since Show, so the interrupted close must have reported its end within
    // that call.
    EXPECT_EQ(closed, 1);
    RunFor(1);
    EXPECT_TRUE(popup.IsActive());
    EXPECT_EQ(Scene().worldSpeed, 0);

    // The tap lands in the middle of the slider, hence one half, and the sound effects must keep
    // their own value.
    Press("Music");
    EXPECT_NEAR(PlayerPrefsManager::Music(), 0.5f, 0.01f);
    EXPECT_EQ(PlayerPrefsManager::SoundFX(), 1);
}

TEST_F(PopupsTest, EveryRatingIsThankedAndOnlyAGoodOneOpensTheStore) {
    platform->configuration.Set("storeLink", "store:");
    // An empty name means that Rate is pressed without choosing a star, which counts as a good
    // rating.
    const std::pair<std::string, bool> ratings[]{{"", true}, {"Star3", false}, {"Star4", true}};
    for (const auto& [star, opensStore] : ratings) {
        UserOfferData().HasRateGame = false;
        Gui().homeScreen->ratePopup->Show();
        RunFor(0.6);
        if (!star.empty()) Press(star);
        Press("Rate");
        EXPECT_TRUE(UserOfferData().HasRateGame);
        // The flag serves as the vector's length, so it expects one link or none. The exchange
        // empties the list for the next rating.
        EXPECT_EQ(std::exchange(platform->GetDevice().openedUrls, {}),
                  std::vector<std::string>(opensStore, "store:org.vornix.game"))
            << star;
        // Every rating is thanked for, by a popup that counts five seconds down and closes itself.
        ComingSoonPopup& thanks = *Gui().homeScreen->ratePopup->thanksPopup;
        // Press has already let a second pass since the tap on Rate, which counts towards the
        // countdown.
        RunFor(4.5);
        EXPECT_THAT(thanks.textComingSoon->Text(), testing::HasSubstr("Auto close after 1."));
        RunFor(1.5);
        EXPECT_FALSE(thanks.IsActive());
    }
}

TEST_F(PopupsTest, RewardsShownWhileTheLastFadeOutStayUpWithAsManyRowsAsNeeded) {
    CollectRewardPopup& popup = *Gui().collectionPopup;
    popup.Show({{.data1 = 5, .bagAssetType = BagAssetType::Coin}});
    RunFor(0.5);
    Tap(CenterOf("Continue"));

    int continued = 0;
    // Set after the first popup's tap, so it counts the second showing alone.
    popup.callback = [&] { ++continued; };
    popup.Show(
        std::vector<CollectRewardPopup::Item>(14, {.data0 = 140, .data1 = 2, .bagAssetType = BagAssetType::Egg}));
    RunFor(1);
    ASSERT_EQ(popup.items.size(), 14u);
    for (const auto& row : popup.items) EXPECT_EQ(row->amountText->Text(), "2");
    // The position is taken once, because the first tap already starts the closing. The second tap
    // must not continue again.
    const Vec2 button = CenterOf("Continue");
    Tap(button);
    Tap(button);
    RunFor(0.5);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(PopupsTest, APanelWaitsForItsIntro) {
    struct WithIntro : BasePanel {
        // The empty override leaves isShow unset, so Show has to wait until the test sets it by
        // hand, as an intro would at its end.
        void OnPreShow() override {}
    };
    auto& panel = Spawn("{}").Add<WithIntro>();
    bool isShown = false;
    panel.Show({}, [&] { isShown = true; });
    Step(5);
    EXPECT_FALSE(isShown);
    panel.isShow = true;
    Step();
    EXPECT_TRUE(isShown);
    panel.Close();
    Step();
    EXPECT_FALSE(panel.IsActive());
}

}  // namespace vx
