/*
 * Drives the bag screen through the running game interface and compares three things: the cards
 * drawn, the slots and popup, and the saved data behind them. Most tests stock the bag first, open
 * the screen, then tap a card or call its handler and let game time run. Calls made back to back
 * with no time between them stand for fast double taps. The save data is the shared state: the
 * screen draws from it and writes to it, and the clock can change it while the cards still show
 * the old content.
 */
#include <gtest/gtest.h>

#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/save/records/UserBagDataRuntime.h"
#include "core/services/RealTimeCounter.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Label.h"
#include "progression/bag/BagCardItemPanel.h"
#include "progression/bag/BagItemPopupDetail.h"
#include "progression/bag/BagPlayerPanel.h"
#include "progression/bag/BagScreen.h"
#include "ui/GameplayTest.h"
#include "ui/home/TutBase.h"
#include "ui/rewards/GiftBoxPanel.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

// These ids go to AddEquipment. Items such as boxes, eggs and fragments go in through AddItem and
// are written as plain numbers in the tests.
constexpr int OUTFIT = 3;
constexpr int OTHER_OUTFIT = 4;
constexpr int ROD = 0;
constexpr int BICYCLE = 1;
constexpr int CAP = 50;
constexpr int STRAW_HAT = 51;

/// The bag of a new player, opened on its equipment.
class BagScreenTest : public GameplayTest {
protected:
    // Nothing here puts the outfit on, yet the first test finds it in the skin slot. It therefore
    // counts as a worn piece in the tests below.
    BagScreenTest() { BagData().AddEquipment(OUTFIT); }

    // Must run before the other helpers, which reach the slots, the popup and the cards through
    // bagScreen. Items and equipment added before this call are on the cards when it returns.
    BagScreen& Open() {
        Gui().ShowBagScreen();
        RunFor(1.5);
        return *Gui().bagScreen;
    }
    void ShowItems() {
        Gui().bagScreen->OnClick_Items();
        RunFor(0.2);
    }
    BagPlayerPanel& Slots() { return *Gui().bagScreen->bagPlayerPanel; }
    BagItemPopupDetail& Popup() { return *Gui().bagScreen->bagItemPopupDetail; }

    /// The grid's cards in the order they are drawn.
    std::vector<int> Shown() {
        std::vector<int> ids;
        // Walks the children of the grid's content, since their order differs from that of
        // equipmentCards. Inactive children and those without a card are skipped; an empty card
        // counts as -1.
        for (const auto& child : Gui().bagScreen->content->GetObject().Children()) {
            if (const auto* card = child->Get<BagCardItemPanel>(); card && child->IsActive()) ids.push_back(card->Id());
        }
        return ids;
    }
    /// Taps a card as a finger would, and lets a popup come up.
    void TapOn(const Component& target) {
        const Object& object = target.GetObject();
        // The tap goes to the target's centre on the screen, not to its handler, so the target has
        // to be reachable there. The const_cast is needed because the object comes from a const
        // component.
        Tap(Canvas::ToScreen(object, RectTransform::Of(const_cast<Object&>(object)).WorldCenter()));
        RunFor(0.7);
    }
    // Searches equipmentCards, which also holds the item cards while the items tab is shown. It
    // throws when no card has the id, and several tests use that to prove that a card is gone.
    BagCardItemPanel& CardOf(int id) {
        for (const auto& card : Gui().bagScreen->equipmentCards) {
            if (card->Id() == id) return *card;
        }
        throw std::runtime_error("no card shows it");
    }
};

TEST_F(BagScreenTest, TheGridShowsWhatIsNotWornNewestFirstAndKeepsAnEmptyCardForEachWornPiece) {
    EXPECT_EQ(Open().equipmentCards.size(), 12u);
    EXPECT_EQ(Shown(), std::vector<int>(12, -1)) << "the worn outfit is in a slot";
    EXPECT_EQ(Slots().skinSlot->Id(), OUTFIT);
    EXPECT_TRUE(Slots().hatSlot->IsEmpty());

    // Added in this order after the outfit, so the grid must show them reversed. The screen is
    // already open and has to be told to draw the tab again.
    for (int id : {ROD, BICYCLE, CAP, STRAW_HAT, OTHER_OUTFIT}) BagData().AddEquipment(id);
    Gui().bagScreen->SelectBagPlayerPanel();
    std::vector<int> shown = Shown();
    // Cuts off the empty cards that fill up the grid, leaving the five new pieces to compare.
    shown.resize(5);
    EXPECT_EQ(shown, (std::vector<int>{OTHER_OUTFIT, STRAW_HAT, CAP, BICYCLE, ROD}));
    EXPECT_EQ(Gui().bagScreen->equipmentCards.front()->Id(), ROD) << "the list keeps the stored order";
}

TEST_F(BagScreenTest, TheBadgesTabOpensOnlyOnceABadgeIsHeld) {
    BagScreen& screen = Open();
    EXPECT_FALSE(screen.btnBadge->IsInteractable());
    EXPECT_TRUE(screen.imgLockBadge->IsActive() && !screen.imgBadge->IsActive());

    BagData().AddBadges(2);
    // The badge was added while the screen was open, so the button is refreshed by hand before it
    // is checked.
    screen.SetBadgeButton();
    EXPECT_TRUE(screen.btnBadge->IsInteractable());
    EXPECT_TRUE(!screen.imgLockBadge->IsActive() && screen.imgBadge->IsActive());
    screen.OnClick_Badges();
    EXPECT_FALSE(screen.groupButton->IsActive());
    EXPECT_FALSE(Slots().IsActive());
    EXPECT_EQ(screen.badgesCards.size(), 12u) << "every badge of the registry, and empty cards";
    // Changing the tab empties the equipment list; the badge cards are kept in a list of their
    // own.
    EXPECT_TRUE(screen.equipmentCards.empty());
}

TEST_F(BagScreenTest, PuttingOnAndTakingOffMovesPiecesBetweenTheGridAndTheSlots) {
    for (int id : {CAP, STRAW_HAT, OTHER_OUTFIT, BICYCLE}) BagData().AddEquipment(id);
    BagScreen& screen = Open();

    // Into an empty slot: nothing comes out, and the tapped card goes empty to the end.
    TapOn(CardOf(CAP));
    EXPECT_EQ(UserData().currentHatID, CAP);
    EXPECT_EQ(Slots().hatSlot->Id(), CAP);
    EXPECT_TRUE(screen.equipmentCards.back()->IsEmpty());
    EXPECT_EQ(Shown().back(), -1);

    // A swap: the old piece comes first in the grid.
    TapOn(CardOf(STRAW_HAT));
    EXPECT_EQ(UserData().currentHatID, STRAW_HAT);
    EXPECT_EQ(Shown().front(), CAP);
    EXPECT_EQ(screen.equipmentCards.front()->Id(), CAP);

    TapOn(CardOf(OTHER_OUTFIT));
    EXPECT_EQ(UserData().currentSkinID, OTHER_OUTFIT);
    EXPECT_EQ(Shown().front(), OUTFIT);

    TapOn(CardOf(BICYCLE));
    EXPECT_EQ(UserData().currentVehicleID, BICYCLE);

    // The outfit is only ever swapped; the others come off.
    TapOn(*Slots().skinSlot);
    EXPECT_EQ(UserData().currentSkinID, OTHER_OUTFIT);
    TapOn(*Slots().hatSlot);
    EXPECT_EQ(UserData().currentHatID, UserDataRuntime::NONE);
    EXPECT_TRUE(Slots().hatSlot->IsEmpty());
    EXPECT_EQ(Shown().front(), STRAW_HAT);

    // A multiset keeps duplicates, so a piece drawn twice would lower the number of empty cards.
    // Five pieces are owned, and the second outfit and the bicycle are worn, which leaves three
    // cards filled.
    std::multiset<int> pieces;
    for (const auto& card : screen.equipmentCards) pieces.insert(card->Id());
    EXPECT_EQ(pieces.count(-1), screen.equipmentCards.size() - 3) << "the outfit, the hats; the bicycle is worn";
    EXPECT_TRUE(pieces.contains(CAP) && pieces.contains(STRAW_HAT) && pieces.contains(OUTFIT));
}

TEST_F(BagScreenTest, AFastDoubleTapPutsOnOnceAndTheItemsTabTakesNoEquipmentTaps) {
    BagData().AddEquipment(CAP);
    BagScreen& screen = Open();
    BagCardItemPanel& cap = CardOf(CAP);
    // No time runs between the two calls. The first moves the cap to its slot and empties this
    // card, so the second finds nothing to put on and must not undo the first.
    cap.OnClick();
    cap.OnClick();
    EXPECT_EQ(UserData().currentHatID, CAP);
    EXPECT_TRUE(Slots().hatSlot->Id() == CAP && cap.IsEmpty());

    screen.SelectItemsPanel();
    // On the equipment tab a tap on this slot would take the hat off.
    Slots().hatSlot->OnClick();
    EXPECT_EQ(UserData().currentHatID, CAP) << "the slot answers only on the equipment tab";
}

TEST_F(BagScreenTest, APieceWhoseTimeRanOutWhileTheBagWasOpenOnlyRedrawsTheTab) {
    // The times are chosen around the waits. Opening takes 1.5 seconds and the next wait ends at
    // 4.1, after the cap's 3 but before the bicycle's 5; the last wait ends at 6.3. The extra half
    // minute on the straw hat keeps its text at "1h 30m " although some seconds have passed.
    BagData().AddEquipment(CAP, true, TimeSpan::FromSeconds(3));
    BagData().AddEquipment(STRAW_HAT, true, TimeSpan::FromMinutes(90.5));
    BagData().AddEquipment(BICYCLE, true, TimeSpan::FromSeconds(5));
    UserData().UpdateEquipmentSlot(BICYCLE);
    Open();
    EXPECT_EQ(CardOf(STRAW_HAT).expiredTxt->PlainText(), "1h 30m ");

    // The clock, which checks once a second, takes the cap away while its card still shows it.
    RunFor(2.6);
    ASSERT_FALSE(BagData().GetEquipment(CAP));
    // The tapped card still carries an id that the bag no longer holds. The tap must put nothing
    // on and draw the tab again.
    CardOf(CAP).OnClick();
    EXPECT_EQ(UserData().currentHatID, UserDataRuntime::NONE);
    EXPECT_THROW(CardOf(CAP), std::runtime_error) << "the tab was drawn again without it";

    // Then the bicycle, while its slot still shows it.
    RunFor(2.2);
    ASSERT_EQ(UserData().currentVehicleID, UserDataRuntime::NONE);
    EXPECT_EQ(Slots().vehicleSlot->Id(), BICYCLE);
    // The saved vehicle is already NONE here, so the tap has nothing to take off and only brings
    // the slot and the grid up to date.
    Slots().vehicleSlot->OnClick();
    EXPECT_TRUE(Slots().vehicleSlot->IsEmpty());
    EXPECT_THROW(CardOf(BICYCLE), std::runtime_error);
    // Tapping stale cards is an ordinary case and must not log an error.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(BagScreenTest, ClosingDressesThePlayerInWhatWasChosen) {
    for (int id : {CAP, OTHER_OUTFIT}) BagData().AddEquipment(id);
    Open();
    // Kept only to compare addresses and not dereferenced, since a new outfit replaces the body it
    // points to.
    const PlayerController* before = Scene().player.Get();
    TapOn(CardOf(CAP));
    Gui().ShowHomeScreen();
    RunFor(1.5);
    EXPECT_EQ(Scene().player.Get(), before) << "the same body takes the hat";

    Open();
    TapOn(CardOf(OTHER_OUTFIT));
    Gui().ShowHomeScreen();
    RunFor(1.5);
    EXPECT_NE(Scene().player.Get(), before) << "a new outfit is a new body";
    // The hat was chosen on an earlier visit and must still be worn after the change of body.
    EXPECT_EQ(UserData().currentHatID, CAP);
}

TEST_F(BagScreenTest, LeavingTheBagWithItsPopupOpenLetsTheWorldGoOn) {
    BagData().AddItem(70, 1);
    Open();
    ShowItems();
    TapOn(CardOf(70));
    ASSERT_TRUE(Popup().IsActive());
    EXPECT_EQ(Scene().worldSpeed, 0);
    // Goes home without closing the popup. The open popup holds the world at speed 0, so leaving
    // has to restore the speed and hide the popup, or the world would stay still.
    Gui().ShowHomeScreen();
    RunFor(1.5);
    EXPECT_EQ(Scene().worldSpeed, 1);
    EXPECT_FALSE(Popup().IsActive());
}

TEST_F(BagScreenTest, ItemCardsOpenTheirPopupWhichShowsWhatEachKindCanDo) {
    // Two counts sit one below a limit: 19 fragments where a merge takes 20, and 9 boxes where the
    // larger button takes 10. Those buttons are therefore shown but cannot be used.
    BagData().AddItem(180, 19);
    BagData().AddItem(134, 9);
    BagData().AddItem(147, 1);
    BagData().AddItem(70, 3);
    BagScreen& screen = Open();
    ShowItems();
    EXPECT_EQ(screen.equipmentCards.size(), 12u);

    // Expected state of the popup for one item. The two usable flags count only where the matching
    // button is shown.
    struct Case {
        int item;
        bool open, openTenUsable, merge, mergeUsable, hatch;
        std::string description;
    };
    const std::vector<Case> cases{
        {180, false, false, true, false, false, "Merge <color=red>20</color> egg fragments to get a full monster egg"},
        {134, true, false, false, false, false, "Open the box to earn resources to power up your team!"},
        {147, false, false, false, false, true, "Open the egg to earn a powerful monster"},
        {70, false, false, false, false, false, "You can use this ball after defeat a wild Vornix to catch it!"},
    };
    for (const Case& each : cases) {
        TapOn(CardOf(each.item));
        BagItemPopupDetail& popup = Popup();
        ASSERT_TRUE(popup.IsActive()) << each.item;
        EXPECT_EQ(popup.id, each.item);
        EXPECT_EQ(popup.equipBtn_x1->IsActive(), each.open) << each.item;
        EXPECT_EQ(popup.equipBtn_x10->IsActive(), each.open) << each.item;
        // A hidden button may be in either state, so its usability is not compared.
        if (each.open) {
            EXPECT_EQ(popup.equipBtn_x10->IsInteractable(), each.openTenUsable) << each.item;
        }
        EXPECT_EQ(popup.mergeBtn_x1->IsActive(), each.merge) << each.item;
        if (each.merge) {
            EXPECT_EQ(popup.mergeBtn_x1->IsInteractable(), each.mergeUsable) << each.item;
        }
        EXPECT_FALSE(popup.mergeBtn_x10->IsActive());
        EXPECT_EQ(popup.openEggBtn->IsActive(), each.hatch) << each.item;
        EXPECT_EQ(BagItemPopupDetail::DescriptionOf(each.item), each.description);
        // Closed and given time to go before the next card is tapped, as each round starts from
        // the bare grid.
        popup.OnClick_Close();
        RunFor(0.7);
    }
    // An id without a description of its own gets this filler text.
    EXPECT_EQ(BagItemPopupDetail::DescriptionOf(200), "@#!#%&...");
}

TEST_F(BagScreenTest, FragmentsMergeIntoOneEggATapWhateverIsLeftOver) {
    // Each merge takes 20 fragments: 45 goes to 25, then to 5, and the third call finds too few
    // and changes nothing. That makes two eggs of id 183 - 40 = 143.
    BagData().AddItem(183, 45);
    BagScreen& screen = Open();
    ShowItems();
    TapOn(CardOf(183));
    // Unlike opening boxes or hatching, merging accepts calls that follow at once; two of these
    // three succeed.
    Popup().OnClick_MergeEgg();
    Popup().OnClick_MergeEgg();
    Popup().OnClick_MergeEgg();
    EXPECT_EQ(BagData().CountOf(183), 5);
    EXPECT_EQ(BagData().CountOf(143), 2);
    EXPECT_FALSE(Popup().mergeBtn_x1->IsInteractable());
    EXPECT_EQ(screen.equipmentCards.size(), 12u) << "the item grid was drawn again";
}

TEST_F(BagScreenTest, TenBoxesOpenOnceForAFastDoubleTapAndNineCannotOpenTen) {
    BagData().AddItem(134, 29);
    Open();
    ShowItems();
    TapOn(CardOf(134));
    EXPECT_TRUE(Popup().equipBtn_x10->IsInteractable());
    // The second call comes before any time has run and must not spend another ten, so 29 boxes
    // become 19 and not 9.
    Popup().OnClick_Equipx10();
    Popup().OnClick_Equipx10();
    EXPECT_EQ(BagData().CountOf(134), 19);
    EXPECT_TRUE(Gui().giftBoxPanel->IsActive());

    // A negative amount removes boxes and leaves nine. The gift panel is hidden as well, so that
    // an open panel is not what holds back the next call.
    BagData().AddItem(134, -10);
    Gui().giftBoxPanel->SetActive(false);
    Popup().OnClick_Equipx10();
    EXPECT_EQ(BagData().CountOf(134), 9);
    // The count was changed behind the popup's back, so it is set up again before its buttons are
    // read.
    Popup().Init(134, CardOf(134));
    EXPECT_FALSE(Popup().equipBtn_x10->IsInteractable());
    EXPECT_TRUE(Popup().equipBtn_x10->IsActive());
}

TEST_F(BagScreenTest, HatchingTheLastEggAddsOneCreatureAndTakesItsCardAway) {
    BagData().AddItem(146, 1);
    // Taken before the hatch, so the check does not depend on how many creatures the save starts
    // with.
    const std::size_t owned = UserData().unlockedMonsters.size();
    Open();
    ShowItems();
    TapOn(CardOf(146));
    Popup().OnClick_OpenEgg();
    // A repeat with no time between: with a single egg it must neither add a second creature nor
    // push the count below zero.
    Popup().OnClick_OpenEgg();
    RunFor(1);
    EXPECT_EQ(UserData().unlockedMonsters.size(), owned + 1);
    EXPECT_EQ(BagData().CountOf(146), 0);
    EXPECT_FALSE(Popup().IsActive());
    EXPECT_THROW(CardOf(146), std::runtime_error);
}

TEST_F(BagScreenTest, TheEggTutorialLeadsFromTheItemsTabToTheEggAndItsOpenButton) {
    // The stage has to be saved before the screen opens, because opening is what starts the
    // pointer. Each press below both acts on the button pointed at and moves the saved stage on:
    // start, focus, open, done.
    OtherData().tutEgg = BagScreen::TUT_EGG_START;
    BagData().AddItem(147, 1);
    BagScreen& screen = Open();
    TutBase& pointer = *Gui().tutBase;
    EXPECT_EQ(pointer.targetButton.Get(), screen.toggleItemsBtn.Get());

    pointer.OnClick_ButtonForcus();
    RunFor(0.5);
    EXPECT_EQ(OtherData().tutEgg, BagScreen::TUT_EGG_FOCUS);
    // The card can be looked up only because the first press has switched to the items tab and
    // drawn its cards.
    EXPECT_EQ(pointer.targetButton.Get(), CardOf(147).btn.Get());

    pointer.OnClick_ButtonForcus();
    RunFor(0.7);
    EXPECT_EQ(OtherData().tutEgg, BagScreen::TUT_EGG_OPEN);
    EXPECT_TRUE(Popup().IsActive());
    // The second press opened the egg's popup, so the pointer now has a button there to aim at.
    EXPECT_EQ(pointer.targetButton.Get(), Popup().openEggBtn.Get());

    pointer.OnClick_ButtonForcus();
    RunFor(0.7);
    EXPECT_EQ(OtherData().tutEgg, BagScreen::TUT_EGG_DONE);
    EXPECT_FALSE(pointer.IsActive());
}

TEST_F(BagScreenTest, TheBicycleTutorialGoesByTheTabOrActsAtOnceWithoutABicycle) {
    BagScreen& screen = Open();
    int taps = 0;
    screen.ShowBikeTut([&] { ++taps; });
    // With no card to point at, the callback runs at once, so whoever waits for it is not left
    // hanging.
    EXPECT_EQ(taps, 1) << "no bicycle card";

    BagData().AddEquipment(BICYCLE);
    // Starting from the items tab forces the longer way: the pointer aims first at the equipment
    // tab and then at the bicycle's card.
    screen.SelectItemsPanel();
    screen.ShowBikeTut([&] { ++taps; });
    TutBase& pointer = *Gui().tutBase;
    EXPECT_EQ(pointer.targetButton.Get(), screen.toggleEquipmentsBtn.Get());
    pointer.OnClick_ButtonForcus();
    EXPECT_EQ(pointer.targetButton.Get(), CardOf(BICYCLE).btn.Get());
    pointer.OnClick_ButtonForcus();
    // The callback runs once for the whole second tour, on the press of the card and not on that
    // of the tab. The same press also puts the bicycle on.
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(UserData().currentVehicleID, BICYCLE);
}

}  // namespace
}  // namespace vx
