/*
 * Checks a property board game in two layers. The ledger holds owners, houses and mortgages and
 * works out rents, and it is tested without a scene. The cell component turns landings, button
 * presses and taps on cells into ledger changes, cards, owner marks and building objects. The sell
 * and mortgage buttons set a selection that the next press on a cell uses up, so a test raises the
 * button first and presses the cell second. A card that is up takes the next press for itself,
 * which is why tests dismiss it in between.
 */
#include "core/GameTest.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "minigames/classicboard/CellInfo.h"
#include "minigames/classicboard/Panel.h"
#include "minigames/classicboard/PropertyLedger.h"

namespace vx {
namespace {

// The ledger takes a function that turns a text key into a name. Giving the key back keeps these
// tests free of any text table.
PropertyLedger Ledger() {
    return PropertyLedger([](std::string_view key) { return std::string(key); });
}

TEST(PropertyLedgerTest, RentFollowsHousesAndAWholeGroup) {
    struct Case {
        std::vector<std::pair<std::string, int>> owners;
        std::vector<std::pair<std::string, int>> houses;
        std::string cell;
        int rent;
    };
    // Bare ground pays its base rent, doubled once one player holds the whole group: Brown goes
    // from 2 to 4 and LightBlue3 from 8 to 16. With houses the rent follows their number instead,
    // so one house on Brown gives 10. Five stand for a hotel, 450 on Brown2.
    const Case cases[] = {
        {{{"Brown", 0}, {"Brown2", 1}}, {}, "Brown", 2},
        {{{"Brown", 0}, {"Brown2", 0}}, {}, "Brown", 4},
        {{{"Brown", 0}, {"Brown2", 0}}, {{"Brown", 1}}, "Brown", 10},
        {{{"Brown", 0}, {"Brown2", 0}}, {{"Brown2", 5}}, "Brown2", 450},
        {{{"LightBlue", 2}, {"LightBlue2", 2}}, {}, "LightBlue3", 8},
        {{{"LightBlue", 2}, {"LightBlue2", 2}, {"LightBlue3", 2}}, {}, "LightBlue3", 16},
        {{{"DarkBlue", 3}, {"DarkBlue2", 3}}, {{"DarkBlue2", 3}}, "DarkBlue2", 1400},
        {{{"Green", 1}, {"Green2", 1}, {"Green3", 1}}, {{"Green3", 4}}, "Green3", 1200},
        // The bank's group is nobody's whole group.
        {{}, {}, "Orange3", 16},
    };
    for (const Case& c : cases) {
        // A fresh ledger for each case, so that no owner or house carries over to the next.
        PropertyLedger ledger = Ledger();
        for (const auto& [cell, owner] : c.owners) ledger.NewOwner(cell, owner);
        // Written straight into the record, past the rules for buying, so a case can start with
        // any number of houses.
        for (const auto& [cell, count] : c.houses) ledger.propertyInformation.at(cell).houses = count;
        EXPECT_EQ(ledger.CalculateRent(c.cell), c.rent) << c.cell;
    }
}

TEST(PropertyLedgerTest, StationsRepairsAndWhatTheBankHolds) {
    PropertyLedger ledger = Ledger();
    // At the start the bank holds 22 properties, 4 stations and 2 utilities, 28 cells together.
    EXPECT_EQ(ledger.CountUnownedCells(), 22 + 4 + 2);
    for (const char* station : {"Station", "Station3", "Station4"}) ledger.NewOwner(station, 1);
    ledger.NewOwner("Station2", 2);
    ledger.NewOwner("Water", 1);
    EXPECT_EQ(ledger.CountStations(1), 3);
    ledger.FlipMortgage("Station4");
    // A mortgaged station keeps its owner but no longer counts for that player.
    EXPECT_EQ(ledger.CountStations(1), 2);
    EXPECT_TRUE(ledger.StationMortgaged(4));
    EXPECT_TRUE(ledger.StationMortgaged(9)) << "any other number is the fourth";
    EXPECT_FALSE(ledger.StationMortgaged(3));
    // The 22 properties are untouched, one of the two utilities is sold and no station is left,
    // which makes 23. The mortgage on Station4 does not bring it back to the bank.
    EXPECT_EQ(ledger.CountUnownedCells(), 22 + 2 - 1 + 0);

    // The arguments are the station to go to, the player, and the cell where the player stands.
    EXPECT_TRUE(ledger.CanTravel("Station3", 1, "Station"));
    EXPECT_FALSE(ledger.CanTravel("Station3", 1, "Station3")) << "where the player stands";
    EXPECT_FALSE(ledger.CanTravel("Station4", 1, "Station")) << "mortgaged";
    EXPECT_FALSE(ledger.CanTravel("Station2", 1, "Station")) << "someone else's";

    // The first argument is charged on each house, the second on each hotel.
    ledger.NewOwner("Brown", 0);
    ledger.propertyInformation.at("Brown").houses = 3;
    ledger.NewOwner("Red", 0);
    ledger.propertyInformation.at("Red").houses = PropertyLedger::HOTEL;
    ledger.NewOwner("Green", 1);
    ledger.propertyInformation.at("Green").houses = 2;
    // Three houses on Brown cost 75 and the hotel on Red 100, so 175. A hotel is charged once as a
    // hotel and not as five houses.
    EXPECT_EQ(ledger.Repairs(0, 25, 100), 3 * 25 + 100);
    EXPECT_EQ(ledger.Repairs(1, 25, 100), 2 * 25);
    EXPECT_EQ(ledger.Repairs(2, 25, 100), 0);

    // Brown2 has no house of its own. The question is asked of the whole group, and Brown has
    // three.
    EXPECT_TRUE(ledger.ColorHasHousing("Brown2"));
    EXPECT_FALSE(ledger.ColorMortgaged("Brown2"));
    // Names outside the colour groups must give false and not fail, so callers can ask about any
    // cell.
    for (const char* outside : {"Station", "Water", "Chance", "Background"}) {
        EXPECT_FALSE(ledger.PlayerHasAllColor(outside)) << outside;
        EXPECT_FALSE(ledger.ColorHasHousing(outside)) << outside;
        EXPECT_FALSE(ledger.ColorMortgaged(outside)) << outside;
    }
}

/// The board with two cells of each kind it is clicked on, its cards and buttons, and a camera looking down on it.
constexpr std::string_view BOARD = R"({"name": "Board", "children": [
  {"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"fieldOfView": 60}},
  {"name": "Background", "position": [0, -0.5, 0], "BoxCollider": {"size": [40, 0.2, 40]}},
  {"name": "Brown", "position": [-2, 0, -8], "BoxCollider": {"size": [2, 0.2, 3]}},
  {"name": "Brown2", "position": [-6, 0, -8], "BoxCollider": {"size": [2, 0.2, 3]}},
  {"name": "LightBlue3", "position": [6, 0, -8], "BoxCollider": {"size": [2, 0.2, 3]}},
  {"name": "Purple", "position": [-8, 0, 2], "BoxCollider": {"size": [3, 0.2, 2]}},
  {"name": "Station", "position": [0, 0, -8], "BoxCollider": {"size": [2, 0.2, 3]}},
  {"name": "Water", "position": [8, 0, 4], "BoxCollider": {"size": [2, 0.2, 3]}},
  {"name": "Ui", "Canvas": {}, "children": [
    {"name": "Pass", "active": false, "Button": {}}, {"name": "Sell", "Button": {}}, {"name": "Mortgage", "Button": {}},
    {"name": "Trade", "Button": {}}, {"name": "Cancel", "active": false, "Button": {}},
    {"name": "Offer", "active": false, "Button": {}}, {"name": "Accept", "active": false, "Button": {}},
    {"name": "Reject", "active": false, "Button": {}},
    {"name": "PropertyCard", "active": false, "Image": {}, "children": [
      {"name": "Top", "Image": {}}, {"name": "Name", "Label": {}}, {"name": "Cost_value", "Label": {}},
      {"name": "Rent_value", "Label": {}}, {"name": "Rent1_value", "Label": {}}, {"name": "Rent2_value", "Label": {}},
      {"name": "Rent3_value", "Label": {}}, {"name": "Rent4_value", "Label": {}}, {"name": "RentH_value", "Label": {}},
      {"name": "CostHouse_value", "Label": {}}, {"name": "CostHotel_value", "Label": {}},
      {"name": "Mortgage_value", "Label": {}}]},
    {"name": "RailroadCard", "active": false, "Image": {}, "children": [{"name": "Name", "Label": {}}]},
    {"name": "ChestCard", "active": false, "Image": {}, "children": [{"name": "Text", "Label": {}}]},
    {"name": "ChanceCard", "active": false, "Image": {}, "children": [{"name": "Text", "Label": {}}]},
    {"name": "ElectricCard", "active": false, "Image": {}}, {"name": "WaterCard", "active": false, "Image": {}},
    {"name": "IncomeTaxCard", "active": false, "Image": {}}, {"name": "LuxuryTaxCard", "active": false, "Image": {}}]}],
 "CellInfo": {"passButton": "Pass", "sellHouseButton": "Sell", "mortgage": "Mortgage", "trade": "Trade",
   "cancel": "Cancel", "offer": "Offer", "accept": "Accept", "reject": "Reject",
   "propertyCard": "PropertyCard", "railroadCard": "RailroadCard", "chestCard": "ChestCard", "chanceCard": "ChanceCard",
   "electricCard": "ElectricCard", "waterCard": "WaterCard", "incomeTaxCard": "IncomeTaxCard",
   "luxuryTaxCard": "LuxuryTaxCard",
   "ownerMark": ["tests/marker", "tests/marker", "tests/marker", "tests/marker"],
   "house": "tests/house", "hotel": "tests/hotel"},
 "Panel": {}})";

// Spawns the board above and presses its cells through the camera, so a test covers the way from a
// screen point to a ledger change. The constructor runs before each test, which therefore starts
// with an unowned board.
class CellInfoTest : public GameTest {
protected:
    CellInfoTest() {
        // These templates are stored before the board is spawned, because BOARD refers to them by
        // path for its owner marks, houses and hotels.
        PutData("tests/marker.template", R"({"name": "Marker"})");
        PutData("tests/house.template", R"({"name": "House"})");
        PutData("tests/hotel.template", R"({"name": "Hotel"})");
        board = &Spawn(BOARD);
        cells = &board->Require<CellInfo>();
    }

    std::string Text(const Ref<Object>& card, std::string_view child) const {
        return card->Find(child)->Require<Label>().Text();
    }
    /// The names of the house and hotel objects on the board.
    std::vector<std::string> Buildings() {
        // A frame passes first, so that buildings added or removed by the last call have settled
        // before they are listed.
        Step();
        std::vector<std::string> names;
        for (const auto& child : board->Children()) {
            // Buildings are named after their cell with an underscore, such as Brown_1 or Brown_H.
            // The cells have none, and the card labels that do are not direct children of the
            // board, so the underscore is enough to tell them apart.
            if (child->name.find('_') != std::string::npos) names.push_back(child->name);
        }
        return names;
    }
    /// Taps the middle of a cell through the camera.
    void Click(std::string_view cell) {
        // The camera looks straight down, so a cell's position projects onto the cell. Background
        // lies lower and no cell covers its middle, so pressing it hits no cell. The name must be
        // one of the board's children, as Find is dereferenced at once.
        const Vec3 at = Camera::Main()->WorldToScreen(board->Find(cell)->Position());
        cells->OnPointerPressed({at.x, at.y});
    }

    Object* board = nullptr;
    CellInfo* cells = nullptr;
};

TEST_F(CellInfoTest, ThePropertyCardShowsItsValuesAndItsMortgage) {
    cells->ShowRentCard("LightBlue3");
    EXPECT_TRUE(cells->propertyCard->IsActive());
    EXPECT_EQ(Text(cells->propertyCard, "Name"), "Puddle Square");
    EXPECT_EQ(Text(cells->propertyCard, "Cost_value"), "120");
    EXPECT_EQ(Text(cells->propertyCard, "Rent_value"), "8");
    EXPECT_EQ(Text(cells->propertyCard, "Rent4_value"), "450");
    EXPECT_EQ(Text(cells->propertyCard, "RentH_value"), "600");
    EXPECT_EQ(Text(cells->propertyCard, "CostHotel_value"), "50");
    // Half of the cost of 120.
    EXPECT_EQ(Text(cells->propertyCard, "Mortgage_value"), "60");
    EXPECT_EQ(cells->propertyCard->Find("Top")->Require<Image>().GetColor().Hex(), "30BED9");
    EXPECT_EQ(cells->propertyCard->Require<Image>().GetColor().Hex(), "EDE7D9");

    // Player 0 is the one the presses act for until SetPlayer changes it, so this makes the
    // property the presser's own.
    cells->NewOwner("LightBlue3", 0);
    // Dismisses the card. Otherwise the press on the cell would be spent on hiding it and the
    // mortgage would not happen.
    Click("Background");
    EXPECT_FALSE(cells->propertyCardShown);
    cells->mortgage->onClick.Raise();
    Click("LightBlue3");
    EXPECT_TRUE(cells->CellMortgaged("LightBlue3"));
    EXPECT_FALSE(cells->mortgageSelected) << "every press clears the selection";
    cells->ShowRentCard("LightBlue3");
    // The card's background turns from EDE7D9 to 83858C, which is how a player sees the mortgage.
    EXPECT_EQ(cells->propertyCard->Require<Image>().GetColor().Hex(), "83858C");
}

TEST_F(CellInfoTest, AFifthHouseIsAHotelAndSellingItBringsTheHousesBack) {
    cells->NewOwner("Brown", 0);
    // Both cells of the group are needed before a house may be built on either.
    cells->NewOwner("Brown2", 0);
    for (int i = 0; i < 4; ++i) {
        // Set again for each house, because a press clears the selection whether or not it was
        // used.
        cells->buySelected = true;
        Click("Brown");
    }
    EXPECT_EQ(Buildings(), (std::vector<std::string>{"Brown_1", "Brown_2", "Brown_3", "Brown_4"}));
    // The first house stands 1 to the right of the middle of Brown at (-2, 0, -8) and 1.9 towards
    // the edge. The hotel below keeps the cell's own x, as it stands alone.
    EXPECT_EQ(board->Find("Brown_1")->Position(), Vec3(-1, 0.7f, -9.9f));
    EXPECT_EQ(cells->CalculateRent("Brown"), 160);
    cells->buySelected = true;
    Click("Brown");
    // The fifth purchase removes the four house objects and puts one hotel in their place, while
    // the record counts 5.
    EXPECT_EQ(Buildings(), std::vector<std::string>{"Brown_H"});
    EXPECT_EQ(board->Find("Brown_H")->Position(), Vec3(-2, 1.4f, -9.9f));
    EXPECT_EQ(cells->CalculateRent("Brown"), 250);
    cells->sellHouseButton->onClick.Raise();
    Click("Brown");
    EXPECT_EQ(Buildings(), (std::vector<std::string>{"Brown_1", "Brown_2", "Brown_3", "Brown_4"}));
    EXPECT_EQ(cells->GetPropertyInformation().at("Brown").houses, 4);
    // The sale used up the press, so no card came up for the cell.
    EXPECT_FALSE(cells->propertyCardShown);

    // No houses on a group that is not whole, and no mortgage under houses: the card shows instead.
    cells->NewOwner("Brown2", 1);
    cells->buySelected = true;
    Click("Brown");
    EXPECT_EQ(cells->GetPropertyInformation().at("Brown").houses, 4);
    EXPECT_TRUE(cells->propertyCardShown);
    // Needed before the next press, which would otherwise be spent on hiding the card from the
    // refused purchase.
    cells->DisableCard();
    cells->mortgage->onClick.Raise();
    Click("Brown2");
    EXPECT_FALSE(cells->CellMortgaged("Brown2")) << "player 1's, and the clicks act for player 0";
    cells->DisableCard();
    cells->mortgage->onClick.Raise();
    Click("Brown");
    // Brown does belong to player 0, so here it is the houses that stop the mortgage, not the
    // owner.
    EXPECT_FALSE(cells->CellMortgaged("Brown"));
    EXPECT_TRUE(cells->propertyCardShown);
}

TEST_F(CellInfoTest, OnlyTheCurrentPlayerMortgagesAStationOrAUtility) {
    cells->NewOwner("Water", 2);
    cells->NewOwner("Station", 2);
    for (const char* cell : {"Water", "Station"}) {
        cells->SetPlayer(0);
        // ShowCard is called directly, so no press clears the selection first. It is set again for
        // the second try because the first may have used it.
        cells->mortgageSelected = true;
        cells->ShowCard(cell);
        EXPECT_FALSE(cells->CellMortgaged(cell)) << cell;
        cells->SetPlayer(2);
        cells->mortgageSelected = true;
        cells->ShowCard(cell);
        EXPECT_TRUE(cells->CellMortgaged(cell)) << cell;
    }
    // The mortgage that goes through leaves no card on the screen.
    EXPECT_FALSE(cells->waterCardShown);
    EXPECT_FALSE(cells->railroadCardShown);
}

TEST_F(CellInfoTest, ABankruptPlayersPropertiesGoBackBareAndMortgagedButTheStationsStay) {
    cells->NewOwner("Brown", 1);
    cells->NewOwner("Brown2", 1);
    cells->NewOwner("Station", 1);
    cells->NewOwner("Water", 1);
    cells->NewOwner("Purple", 2);
    // Buys for a given player without a press. Player 1 holds both browns, so the group is whole.
    cells->BuyHouse(1, "Brown");
    cells->BuyHouse(1, "Brown");
    EXPECT_EQ(Buildings().size(), 2u);
    // One mark for each owned cell: four of player 1 and one of player 2.
    EXPECT_EQ(cells->ownerPrefabs.size(), 5u);

    EXPECT_TRUE(cells->EndgameForPlayer(1));
    EXPECT_TRUE(Buildings().empty());
    for (const char* property : {"Brown", "Brown2"}) {
        const PropertyLedger::Property& record = cells->GetPropertyInformation().at(property);
        // The properties return to the bank but stay mortgaged, so a bare record with the bank as
        // owner can still carry the flag.
        EXPECT_EQ(record.owner, PropertyLedger::BANK) << property;
        EXPECT_EQ(record.houses, 0) << property;
        EXPECT_TRUE(record.mortgaged) << property;
        // The mark has to leave the map together with the owner, or the board would still show the
        // old one.
        EXPECT_FALSE(cells->ownerPrefabs.contains(property)) << property;
    }
    // Stations and utilities go another way than the properties: they are mortgaged but keep the
    // bankrupt player as owner.
    EXPECT_EQ(cells->GetRailroadInformation().at("Station").owner, 1);
    EXPECT_TRUE(cells->GetRailroadInformation().at("Station").mortgaged);
    EXPECT_EQ(cells->GetWater().owner, 1);
    EXPECT_TRUE(cells->GetWater().mortgaged);
    // Another player's property is left as it was.
    EXPECT_EQ(cells->GetPropertyInformation().at("Purple").owner, 2);
    EXPECT_FALSE(cells->GetPropertyInformation().at("Purple").mortgaged);
}

TEST_F(CellInfoTest, PressesPickCellsHideCardsAndWaitForTheBuyChoice) {
    cells->LandedOn("Brown", 0, 7);
    EXPECT_TRUE(cells->propertyCardShown);
    EXPECT_TRUE(cells->passButton->IsActive());
    // While the choice is open a press neither hides the card nor opens another, so the player
    // cannot lose the offer by tapping the board.
    Click("Station");
    EXPECT_TRUE(cells->propertyCardShown) << "the buy/pass choice is on screen";
    EXPECT_FALSE(cells->railroadCardShown);
    // Passing closes the card and the choice together, and presses reach the cells again.
    cells->passButton->onClick.Raise();
    EXPECT_FALSE(cells->propertyCardShown);
    EXPECT_FALSE(cells->passButton->IsActive());

    Click("Station");
    EXPECT_TRUE(cells->railroadCardShown);
    EXPECT_EQ(Text(cells->railroadCard, "Name"), "North Junction");
    // This press is used up by hiding the station's card. A second press on Water would be needed
    // to open its own.
    Click("Water");
    EXPECT_FALSE(cells->railroadCardShown) << "a press first hides the card that is up";
    EXPECT_FALSE(cells->waterCardShown);
    Click("Background");
    EXPECT_FALSE(cells->propertyCardShown || cells->railroadCardShown || cells->waterCardShown);
}

TEST_F(CellInfoTest, LandingOnUtilitiesAndCardsSetsTheDiceMultiplier) {
    // This card sets the multiplier to 10. It lasts through the offer of the unowned Electric and
    // a stop on the player's own, and goes back to 1 when player 1 lands on Electric while player
    // 0 owns it.
    cells->ChanceCard(7);
    EXPECT_EQ(cells->multiplier, 10);
    cells->LandedOn("Electric", 0, 4);
    EXPECT_EQ(cells->multiplier, 10) << "an unowned utility only offers itself";
    EXPECT_TRUE(cells->justButtons);
    // Closes the offer before the cell changes hands.
    cells->PassClicked();
    cells->NewOwner("Electric", 0);
    cells->LandedOn("Electric", 0, 4);
    EXPECT_EQ(cells->multiplier, 10) << "the player's own";
    cells->LandedOn("Electric", 1, 4);
    EXPECT_EQ(cells->multiplier, 1);
    cells->ChanceCard(5);
    EXPECT_EQ(cells->multiplier, 2);
    cells->LandedOn("Water", 1, 4);
    EXPECT_EQ(cells->multiplier, 1);
}

TEST_F(CellInfoTest, TaxesShowTheirCardCornersDoNothingAndTravelNeedsAnotherStationOfOnesOwn) {
    cells->LandedOn("Tax", 2, 5);
    EXPECT_TRUE(cells->incomeCardShown && !cells->luxuryCardShown);
    cells->DisableCard();
    cells->LandedOn("Tax2", 2, 5);
    EXPECT_TRUE(cells->luxuryCardShown && !cells->incomeCardShown);
    cells->DisableCard();
    // Jail and the other corners are left to the board scene.
    for (const char* corner : {"Jail", "GoToJail", "Parking", "Start"}) {
        cells->LandedOn(corner, 1, 5);
        // The cell is still recorded for a corner, even though no card or button follows.
        EXPECT_EQ(cells->actualCell, corner);
        // DisableCard tells whether it hid a card, so false means that none had come up.
        EXPECT_FALSE(cells->DisableCard()) << corner;
        EXPECT_FALSE(cells->justButtons) << corner;
    }

    cells->NewOwner("Station", 0);
    cells->NewOwner("Station3", 0);
    cells->LandedOn("Station3", 0, 5);
    EXPECT_TRUE(cells->railroadCardShown);
    EXPECT_FALSE(cells->justButtons) << "no buying one's own station";
    cells->DisableCard();
    cells->TravelSelected();
    // Choosing the station where the player already stands is no journey. Its card shows and the
    // selection stays, so the player can still pick another.
    cells->ShowCard("Station3");
    EXPECT_TRUE(cells->travelSelected) << "the station the player stands on";
    EXPECT_TRUE(cells->railroadCardShown);
    cells->DisableCard();
    // A valid destination uses up the selection, and the journey takes the place of the station's
    // card.
    cells->ShowCard("Station");
    EXPECT_FALSE(cells->travelSelected);
    EXPECT_FALSE(cells->railroadCardShown);
}

TEST_F(CellInfoTest, CardsNameTheirCellsAndHideByThemselves) {
    struct Case {
        int card;
        std::string name;
    };
    for (const Case& c :
         {Case{2, "Cinder Parade"}, {3, "Starfall Promenade"}, {4, "Plum Arcade"}, {14, "North Junction"}}) {
        // The card text has a cell's display name filled in. Card 14 gives North Junction, the
        // name that the card of Station carries.
        EXPECT_THAT(cells->CardText(true, c.card), testing::HasSubstr(c.name)) << c.card;
    }
    // Cards are numbered from 1 up to and including CARD_COUNT.
    for (int card = 1; card <= CellInfo::CARD_COUNT; ++card) {
        EXPECT_THAT(cells->CardText(false, card), testing::Not(testing::HasSubstr("?"))) << card;
        // A {0} left in the text would mean that a card names a cell but was given none.
        EXPECT_THAT(cells->CardText(true, card), testing::Not(testing::HasSubstr("{0}"))) << card;
    }
    cells->LandedOn("Chest2", 1, 6);
    EXPECT_TRUE(cells->chestCardShown);
    EXPECT_FALSE(Text(cells->chestCard, "Text").empty());
    // The card must still be up at 1.4 seconds and gone at 1.6, so the two waits enclose the
    // moment when it hides by itself.
    RunFor(1.4);
    EXPECT_TRUE(cells->chestCard->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(cells->chestCard->IsActive());
    // The flag has to fall with the object, or the next press would be spent on a card that is no
    // longer there.
    EXPECT_FALSE(cells->chestCardShown);
}

TEST_F(CellInfoTest, ThePanelsOpenPlayersAndPickTradingPartners) {
    Panel& panel = board->Require<Panel>();
    panel.Show("panel4");
    // Panel names count from 1 and players from 0, so panel4 opens player 3.
    EXPECT_EQ(cells->shownPlayerPanel, 3);
    EXPECT_TRUE(cells->tradePanel1On);
    // A press in the corner of the screen, on no particular cell, closes the panel. The value -1
    // stands for no player.
    cells->OnPointerPressed({0, 0});
    EXPECT_FALSE(cells->tradePanel1On);
    EXPECT_EQ(cells->shownPlayerPanel, -1);

    struct Case {
        int current;
        int tag;
        int partner;
    };
    // The tags count the other players and leave out the current one. A tag above the current
    // player's number is the partner itself, otherwise the partner is one less: for player 2, tag
    // 3 gives 3 and tag 2 gives 1.
    for (const Case& c : {Case{0, 1, 1}, {0, 3, 3}, {1, 1, 0}, {1, 2, 2}, {2, 2, 1}, {2, 3, 3}, {3, 3, 2}}) {
        cells->SetPlayer(c.current);
        panel.Show("trade" + std::to_string(c.tag));
        EXPECT_EQ(cells->tradingPartner, c.partner) << c.current << " " << c.tag;
        // Side 2 of a trade is the partner and side 1 the current player.
        EXPECT_EQ(cells->GetTradingPlayer(2), c.partner);
        EXPECT_EQ(cells->GetTradingPlayer(1), c.current);
    }

    // An offer waits for its answer, and the answer ends the trade.
    cells->SetPlayer(1);
    cells->trade->onClick.Raise();
    // Opening a trade already picks a partner, the lowest-numbered other player, so an offer can
    // be made without choosing one.
    EXPECT_EQ(cells->tradingPartner, 0);
    EXPECT_TRUE(cells->cancel->IsActive() && cells->offer->IsActive());
    cells->offer->onClick.Raise();
    // From the offer to its answer the trade is frozen, and the offer button gives way to accept
    // and reject.
    EXPECT_TRUE(cells->freezeTrading);
    EXPECT_TRUE(cells->accept->IsActive() && !cells->offer->IsActive());
    // Pressed again while frozen, the trade button must not start over or end the trade.
    cells->trade->onClick.Raise();
    cells->sellHouseButton->onClick.Raise();
    EXPECT_FALSE(cells->sellSelected) << "nothing is sold in the middle of a trade";
    cells->reject->onClick.Raise();
    // Rejecting clears both flags, so the board is free for the next selection.
    EXPECT_FALSE(cells->tradingSelected || cells->freezeTrading);
    EXPECT_FALSE(cells->accept->IsActive() || cells->reject->IsActive() || cells->cancel->IsActive());
}

}  // namespace
}  // namespace vx
