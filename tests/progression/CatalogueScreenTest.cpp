/*
 * Tests two collections that show recorded and unrecorded entries differently: the creature
 * catalogue and the badge card. The catalogue is built from a template once the save data is
 * ready, then hidden and shown again to check that it rebuilds with the same card objects. The
 * badge card is set up again after each change, because its look follows the save data at that
 * moment.
 */
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "progression/badges/BagBadgesCardPanel.h"
#include "progression/catalogue/BagVazuzeCardPanel.h"
#include "progression/catalogue/BagVazuzeDexPanel.h"
#include "progression/catalogue/VazuzeDexScreen.h"
#include "ui/GameplayTest.h"

namespace vx {

class CatalogueScreenTest : public GameplayTest {
protected:
    // Creates a fresh screen under the interface object. Records that should be on the first view
    // have to be added before this call.
    static VazuzeDexScreen& Open() {
        Object& screen = Template<>("ui/catalogue/dex_screen").Instantiate(&Gui().GetObject());
        return screen.Require<VazuzeDexScreen>();
    }
};

TEST_F(CatalogueScreenTest, TheGridHoldsEveryStagePaddedAndShowsTheFirstRecordedCard) {
    // Species 7 comes before the starter in the table, but only its second stage is recorded.
    BagData().AddMonsterDex(7, DataConfigManager::Instance()->GetMonsterDataConfig(7).EvoLevel1());
    VazuzeDexScreen& screen = Open();
    // Each species takes three cells, one per stage. The padded count may be higher, and the cells
    // beyond the stages are empty cards whose visible part is hidden.
    const int cells = 3 * static_cast<int>(DataConfigManager::Instance()->MonsterRawDatas().size());
    ASSERT_EQ(screen.vazuzeCards.size(), static_cast<std::size_t>(VazuzeDexScreen::PaddedCount(cells)));
    EXPECT_EQ(screen.vazuzeCards.back()->id, BagCardCommonPanel::EMPTY);
    EXPECT_FALSE(screen.vazuzeCards.back()->card->IsActive());
    ASSERT_TRUE(screen.vazuzeSelected);
    // Stages count from zero, so level 1 is the second stage. The unrecorded first stage of
    // species 7 is passed over.
    EXPECT_EQ(std::tuple(screen.vazuzeSelected->MonsterID, screen.vazuzeSelected->MonsterLevel()), std::tuple(7, 1));
    EXPECT_EQ(screen.vazuzedexPanel->level, 1);

    // Reopening rebuilds from the pool, so a stage recorded meanwhile shows.
    std::vector<Object*> before;
    // Remembers the card objects by address, to tell reuse from new creation after the screen is
    // shown again.
    for (const auto& card : screen.vazuzeCards) before.push_back(&card->GetObject());
    screen.GetObject().SetActive(false);
    // Recorded while the screen is hidden. On showing it again this stage comes ahead of species 7
    // and becomes the selected card.
    BagData().AddMonsterDex(0, 0);
    screen.GetObject().SetActive(true);
    EXPECT_EQ(std::tuple(screen.vazuzeSelected->MonsterID, screen.vazuzeSelected->MonsterLevel()), std::tuple(0, 0));
    std::vector<Object*> after;
    for (const auto& card : screen.vazuzeCards) after.push_back(&card->GetObject());
    // The same objects must come back, but the pool may hand them out in another order.
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(before));
}

TEST_F(CatalogueScreenTest, ABadgeNotHeldIsASilhouetteThatIgnoresTaps) {
    Object& card = Template<>("ui/badges/badge_card").Instantiate(&Gui().GetObject());
    BagBadgesCardPanel& badge = card.Require<BagBadgesCardPanel>();
    // Starts at -2, which is neither a badge id nor the -1 of an empty card, so an unwanted
    // callback shows.
    int tapped = -2;
    const auto onClick = [&tapped](BagBadgesCardPanel& clicked) { tapped = clicked.id; };

    badge.Init(1, onClick);
    badge.OnClick_Select();
    EXPECT_EQ(std::tuple(badge.blur, badge.nameText->Text(), tapped), std::tuple(true, std::string("???"), -2));
    EXPECT_EQ(badge.icon->GetColor(), Color(0, 0, 0, 1));

    BagData().AddBadges(1);
    // Holding the badge does not alter a card already set up; it takes another Init to show the
    // colours and accept the tap.
    badge.Init(1, onClick);
    badge.OnClick_Select();
    EXPECT_EQ(std::tuple(badge.blur, tapped), std::tuple(false, 1));
    EXPECT_EQ(badge.icon->GetColor(), Color(1, 1, 1, 1));

    badge.Init(-1, onClick);
    EXPECT_FALSE(badge.card->IsActive());
}

}  // namespace vx
