/*
 * Plays the dig scene by touch for a new player and checks the saved record, the player's holdings
 * and what the scene shows. The fixture opens and leaves the scene, turns points of the field into
 * screen taps, and reads state either from the saved data, which outlasts the scene, or through
 * DiggingSceneManager, which is there only while the scene is open. Some tests write the record
 * first and then open the scene, so that the field starts from that state. Time passes through
 * RunFor or by moving the platform clock.
 */
#include "core/data/DatasSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/UserDataRuntime.h"
#include "core/services/RealTimeCounter.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "minigames/digging/DigCostPopup.h"
#include "minigames/digging/DigRewardPopup.h"
#include "minigames/digging/DiggingDataSO.h"
#include "minigames/digging/DiggingGameplayController.h"
#include "minigames/digging/DiggingRules.h"
#include "minigames/digging/DiggingSceneManager.h"
#include "minigames/digging/DiggingScreen.h"
#include "minigames/digging/DiggingSite.h"
#include "minigames/digging/DiggingSiteDialog.h"
#include "minigames/digging/DiggingUIController.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementHandler.h"
#include "ui/GameplayTest.h"

namespace vx {
namespace {

/// The dig scene over the gameplay scene of a new player, played by touch.
class DiggingSceneTest : public GameplayTest {
protected:
    // Field, Screen and Site need an open scene, and a reference taken from them must not be kept
    // across Leave.
    static DiggingGameplayController& Field() { return *DiggingSceneManager::Instance()->diggingGameplayController; }
    static DiggingScreen& Screen() { return *DiggingSceneManager::Instance()->diggingUIController->diggingScreen; }
    static DiggingDataRuntime& Record() { return MinigameData().diggingDataRuntime; }
    // A site without a record makes at throw instead of reading past the list.
    static DiggingSiteData& SiteRecord(int x) { return Record().diggingSiteDatas.at(x); }
    static DiggingSite& Site(int x) { return *Field().diggingSites.at(x); }
    /// What the player has of a kind of reward.
    static int Held(BagAssetType kind, int id = 0) {
        UserDataRuntime& user = UserData();
        // Currencies ignore the id. Items give the count in the bag, or 0 without an entry, and
        // other kinds give 1 when owned.
        switch (kind) {
            case BagAssetType::Coin: return user.Coin();
            case BagAssetType::Food: return user.Food();
            case BagAssetType::Diamond: return user.Diamond();
            case BagAssetType::Item: return user.bag.GetItem(id) ? user.bag.GetItem(id)->count : 0;
            default: return user.bag.IsOwnEquipment(id) ? 1 : 0;
        }
    }
    static int DigsCredited() {
        return AchievementHandler::GetAchievementDataRuntime(AchievementType::DigSlot)[0]->completion;
    }

    void Open() {
        SingletonSceneManager::Instance()->LoadAdditiveDiggingScene();
        RunFor(2);
        ASSERT_TRUE(DiggingSceneManager::Instance());
    }
    void Leave() {
        Press("Leave");
        RunFor(1);
    }

    /// Taps the screen where a point of the field's own space is seen.
    void TapField(Vec3 local) {
        // Going through the holder keeps the point tied to the grid wherever the holder stands;
        // the main camera then turns it into a screen position.
        const Vec3 world = Field().diggingSiteHolder->ToWorld(local);
        Tap(Vec2(Camera::Main()->WorldToScreen(world)));
        RunFor(1);
    }
    /// The top of the field's collider over the middle of a site.
    void TapSite(int x) { TapField(DiggingRules::SiteCenter(x) + Vec3(0, 0.4f, 0)); }
    void Dig(int x) {
        // The tap has to come first, because it opens the cost popup that holds the Dig button.
        TapSite(x);
        Press("Dig");
    }
};

TEST_F(DiggingSceneTest, ADayOfDigsTakesTheSettingsInTurnUntilNoPlotIsLeftToDig) {
    const std::vector<DiggingSetting>& settings = DatasSO::Instance()->diggingDataSO->diggingSettings;
    int total = 0;
    // The player gets exactly the cost of all the settings, so a balance of 0 after the last dig
    // shows that the whole table was charged.
    for (int i = 0; i < DiggingDataSO::SITE_COUNT; ++i) total += settings[i].cost;
    UserData().AddCoin(total, "Test");
    Open();
    for (int i = 0; i < DiggingDataSO::SITE_COUNT; ++i) {
        SCOPED_TRACE(i);
        const DateTime started = RealTimeCounter::Now();
        Dig(i);
        ASSERT_EQ(SiteRecord(i).diggingSiteState, DiggingSiteState::IsDigging);
        // The tolerance of 0.05 minutes is 3 seconds, which covers the second that TapField runs
        // between reading the clock and pressing Dig.
        EXPECT_NEAR((SiteRecord(i).doneDiggingTime - started).TotalMinutes(), settings[i].duration, 0.05);
        EXPECT_EQ(Record().diggingTime, i + 1);
    }
    EXPECT_EQ(UserData().Coin(), 0);
    EXPECT_EQ(DigsCredited(), DiggingDataSO::SITE_COUNT);

    // Every plot is under way, so a tap offers to speed one up and never a seventeenth dig.
    TapSite(9);
    EXPECT_FALSE(Screen().digCostPopup->IsActive());
    EXPECT_TRUE(CanvasProbe::FindControl("Watch").has_value());
}

TEST_F(DiggingSceneTest, APlayerShortOfCoinsIsOfferedAnAdAndPaysNothing) {
    // The first dig must cost more than 49 coins for the ad text to replace the price.
    UserData().AddCoin(49, "Test");
    Open();
    TapSite(0);
    const DigCostPopup& popup = *Screen().digCostPopup;
    ASSERT_TRUE(popup.IsActive());
    EXPECT_FALSE(popup.textPrice->IsActive());
    EXPECT_TRUE(popup.textAds->IsActive());
    EXPECT_EQ(popup.textTime->Text(), "Takes 0h 1m 0s");
    Press("Close");
    EXPECT_EQ(UserData().Coin(), 49);
    EXPECT_EQ(SiteRecord(0).diggingSiteState, DiggingSiteState::Normal);
    EXPECT_EQ(Record().diggingTime, 0);
}

TEST_F(DiggingSceneTest, ReopenedDuringADigTheFieldKeepsItsTimeAndFindsItDoneAfterTheGameSlept) {
    UserData().AddCoin(1000, "Test");
    Open();
    Dig(6);
    const DateTime done = SiteRecord(6).doneDiggingTime;
    Leave();
    ASSERT_FALSE(DiggingSceneManager::Instance());

    Open();
    EXPECT_EQ(SiteRecord(6).doneDiggingTime, done);
    // The credit from starting the dig must not be given again when the scene reopens.
    EXPECT_EQ(DigsCredited(), 1);
    EXPECT_TRUE(Site(6).diggingParticles->IsActive());

    // The first dig of the day lasts one minute, so two minutes carry the clock past its end. The
    // field then gets just over a second of play to notice.
    platform->GetClock().Advance(TimeSpan::FromMinutes(2));
    RunFor(1.1);
    EXPECT_EQ(SiteRecord(6).diggingSiteState, DiggingSiteState::IsDugUnClaim);
    EXPECT_TRUE(Site(6).presentGameObject->IsActive());
    EXPECT_FALSE(Site(6).diggingParticles->IsActive());
}

TEST_F(DiggingSceneTest, TheTimeAdEndsADigWithAnHourLeftAndHalvesALongerOne) {
    Open();
    struct Case {
        double minutesLeft;
        DiggingSiteState after;
        bool halves;
    };
    const Case cases[] = {{60, DiggingSiteState::IsDugUnClaim, false}, {61, DiggingSiteState::IsDigging, true}};
    int x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutesLeft);
        // The record is changed while the scene is open, so the scene is left and reopened to make
        // the field start from the new values. Each case has its own site.
        SiteRecord(x) = {.diggingSiteState = DiggingSiteState::IsDigging,
                         .doneDiggingTime = RealTimeCounter::Now().AddMinutes(c.minutesLeft)};
        Leave();
        Open();
        // Opening the field takes a moment of the time left.
        const TimeSpan left = SiteRecord(x).doneDiggingTime - RealTimeCounter::Now();
        // The ad's outcome is reported directly, with no ad played. Reopening has used a few
        // seconds, so the 61-minute case still has more than an hour left; a setup longer than a
        // minute would make it finish instead.
        Field().OnTimeAdWatched(x);
        EXPECT_EQ(SiteRecord(x).diggingSiteState, c.after);
        const double leftAfter = (SiteRecord(x).doneDiggingTime - RealTimeCounter::Now()).TotalMinutes();
        // No time is run between the two readings, which allows so tight a tolerance. A finished
        // dig has its done time moved to the present, so nothing is left.
        EXPECT_NEAR(leftAfter, c.halves ? left.TotalMinutes() / 2 : 0, 1e-6);
        EXPECT_EQ(Site(x).TimeCompleteDig(), SiteRecord(x).doneDiggingTime);
        ++x;
    }
}

TEST_F(DiggingSceneTest, AClaimGrantsWhatItDrewAndShowsTheAmountInThePopupAndOverThePlot) {
    const DiggingDataSO& table = *DatasSO::Instance()->diggingDataSO;
    // The records are written before the scene first opens, so the list is sized here to give
    // SiteRecord an entry for each site.
    Record().diggingSiteDatas.resize(DiggingDataSO::SITE_COUNT);
    for (int x = 0; x < DiggingDataSO::SITE_COUNT; ++x) SiteRecord(x).diggingSiteState = DiggingSiteState::IsDugUnClaim;
    Open();
    for (int x : {0, 5, 10, 15}) {
        SCOPED_TRACE(x);
        const int before[] = {Held(BagAssetType::Coin), Held(BagAssetType::Food), Held(BagAssetType::Diamond)};
        TapSite(x);
        const DiggingSiteData& found = SiteRecord(x);
        ASSERT_EQ(found.diggingSiteState, DiggingSiteState::IsDugClaimed);
        const auto reward = std::ranges::find_if(table.diggingRewards, [&](const DiggingReward& r) {
            // The id matters only for items; other kinds match the first row of their type.
            return r.bagAssetType == found.bagAssetType &&
                   (r.rewardID == found.rewardID || found.bagAssetType != BagAssetType::Item);
        });
        ASSERT_NE(reward, table.diggingRewards.end());
        EXPECT_GE(found.ammount, reward->ammount - reward->interval);
        // With no interval, the usual top of amount + interval - 1 would fall one below the
        // amount, so the larger value is taken: 1 with interval 0 allows just 1, and 100 with
        // interval 10 allows up to 109.
        EXPECT_LE(found.ammount, std::max(reward->ammount, reward->ammount + reward->interval - 1));
        const int held = Held(found.bagAssetType, found.rewardID);
        switch (found.bagAssetType) {
            case BagAssetType::Coin: EXPECT_EQ(held - before[0], found.ammount); break;
            case BagAssetType::Food: EXPECT_EQ(held - before[1], found.ammount); break;
            case BagAssetType::Diamond: EXPECT_EQ(held - before[2], found.ammount); break;
            // What was held before is unknown here, since the id is drawn by the tap, so these
            // kinds are checked only for a minimum.
            default: EXPECT_GE(held, found.bagAssetType == BagAssetType::Item ? found.ammount : 1);
        }
        // The trailing space ends the number, so an expected 10 cannot match a dialog that starts
        // with 100.
        const std::string amount = std::to_string(found.ammount) + " ";
        EXPECT_EQ(Screen().digRewardPopup->rewardText->Text(), amount);
        // The dialogs alternate with each selection, and the sites 0, 5, 10 and 15 alternate
        // between even and odd, so parity picks the right one.
        const DiggingSiteDialog& dialog = x % 2 == 0 ? *Screen().diggingSiteDialog0 : *Screen().diggingSiteDialog1;
        EXPECT_TRUE(dialog.textAmmount->Text().starts_with(amount)) << dialog.textAmmount->Text();
        EXPECT_TRUE(Site(x).diggedGameObject->IsActive());
        // The reward was already granted and recorded by the tap, as the checks above show, so
        // this press comes after them.
        Press("Claim");
    }
    // A claimed plot offers nothing more today.
    TapSite(15);
    // Site 15 was the last one selected and site 0 was not, so the two taps cover both a repeated
    // and a changed selection.
    TapSite(0);
    EXPECT_FALSE(Screen().digCostPopup->IsActive());
    EXPECT_FALSE(Screen().digRewardPopup->IsActive());
}

TEST_F(DiggingSceneTest, TapsPickTheCellUnderThemAndTheNearestEdgeCellBeyondTheGrid) {
    UserData().AddCoin(100000, "Test");
    Open();
    // The index is row * 4 + column. For example, x -0.2 and z -0.7 give column 1 and row 2, so
    // site 9, while x -2.2 is held to column 0 and with row 1 gives site 4.
    struct Case {
        Vec3 local;
        int site;
    };
    // The collider reaches a little beyond the plots.
    const Case cases[] = {{{-1.9f, 0.4f, 1.9f}, 0}, {{1.9f, 0.4f, -1.9f}, 15},   {{-2.2f, 0.4f, 0.3f}, 4},
                          {{0.6f, 0.4f, 2.25f}, 2}, {{2.25f, 0.4f, -2.25f}, 15}, {{-0.2f, 0.4f, -0.7f}, 9}};
    const DiggingSiteDialog* dialogs[] = {Screen().diggingSiteDialog0.Get(), Screen().diggingSiteDialog1.Get()};
    int selections = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        const int before = Field().SelectedSite();
        TapField(c.local);
        EXPECT_EQ(Field().SelectedSite(), c.site);
        // Only a change of site moves on to the other dialog. The first selection makes the count
        // 1 and picks index 0, the second picks index 1, so the first tap must change the
        // selection.
        if (c.site != before) ++selections;
        // Selections take the two dialogs in turn.
        const DiggingSiteDialog& shown = *dialogs[(selections - 1) % 2];
        EXPECT_TRUE(shown.dialogTransform->IsActive());
        EXPECT_EQ(shown.m_follow.Get(), Site(c.site).diggingDialogTransform.Get());
        EXPECT_TRUE(Site(c.site).targetSiteGameObject->IsActive());
        Press("Close");
    }
}

TEST_F(DiggingSceneTest, ADialogPopsOpenWithABounceAndShrinksAtAnEvenPaceBeforeItHides) {
    Open();
    DiggingSiteDialog& dialog = *Screen().diggingSiteDialog0;
    Object& shown = *dialog.dialogTransform;
    dialog.SetEnable(true);
    // The extra tenth of a second lets the bounce settle, so the scale is read at rest.
    RunFor(DiggingSiteDialog::POP_SECONDS + 0.1f);
    EXPECT_THAT(shown.LocalScale(), IsNear(Vec3(1)));
    dialog.SetEnable(false);
    RunFor(DiggingSiteDialog::POP_SECONDS / 2);
    // At an even pace, half the time leaves half the scale. The object must stay active until the
    // shrinking ends, or the animation would not be seen.
    EXPECT_NEAR(shown.LocalScale().x, 0.5f, 0.05f);
    EXPECT_TRUE(shown.IsActive());
    RunFor(DiggingSiteDialog::POP_SECONDS / 2 + 0.1f);
    EXPECT_FALSE(shown.IsActive());
}

}  // namespace
}  // namespace vx
