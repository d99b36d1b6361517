#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "minigames/classicboard/PropertyLedger.h"

namespace vx {

class Button;

/// The logic of the property board for up to four players, whose clicks on cells act for player 0. A board scene
/// tells it where a token landed and which cell was clicked; it shows the cards, places houses and owner markers and
/// works out rents and bills, and leaves every payment to that scene. The board's cells are objects below it, named
/// by their keys.
class CellInfo : public Component {
public:
    /// How long a chest or chance card stays up, in real seconds.
    static constexpr float CARD_SECONDS = 1.5f;
    static constexpr int CARD_COUNT = 16;

    Ref<Button> passButton;
    Ref<Button> sellHouseButton;
    Ref<Button> mortgage;
    Ref<Button> trade;
    Ref<Button> cancel;
    Ref<Button> offer;
    Ref<Button> accept;
    Ref<Button> reject;

    Ref<Object> propertyCard;
    Ref<Object> railroadCard;
    Ref<Object> chestCard;
    Ref<Object> chanceCard;
    Ref<Object> electricCard;
    Ref<Object> waterCard;
    Ref<Object> incomeTaxCard;
    Ref<Object> luxuryTaxCard;
    bool propertyCardShown = false;
    bool railroadCardShown = false;
    bool electricCardShown = false;
    bool waterCardShown = false;
    bool incomeCardShown = false;
    bool luxuryCardShown = false;
    bool chestCardShown = false;
    bool chanceCardShown = false;

    /// One per player.
    std::array<Template<>, 4> ownerMark;
    Template<> house;
    Template<> hotel;

    /// The last pointer ray and what it hit.
    Ray ray;
    std::optional<RayHit> hit;

    /// The buy/pass choice is on screen.
    bool justButtons = false;
    bool buySelected = false;
    bool sellSelected = false;
    bool mortgageSelected = false;
    bool travelSelected = false;
    bool tradingSelected = false;
    bool tradePanel1On = false;
    bool tradePanel2On = false;
    /// An offer waits for its answer.
    bool freezeTrading = false;
    int currentPlayer = 0;
    /// The cell landed on last; empty at the start.
    std::string actualCell;
    /// What a utility's rent multiplies the dice by.
    int multiplier = 1;
    int tradingPartner = 0;
    /// The player whose panel is open, or -1.
    int shownPlayerPanel = -1;
    bool raycastEnabled = true;

    std::map<std::string, Ref<Object>, std::less<>> ownerPrefabs;
    std::map<std::string, std::vector<Ref<Object>>, std::less<>> housesPrefabs;

    void Describe(Fields& f) override;

    void LandedOn(const std::string& cellName, int player, int dices);
    void NewOwner(const std::string& cellName, int player);
    int CalculateRent(std::string_view cellName) const { return Ledger().CalculateRent(cellName); }
    int CountStations(int player) const { return Ledger().CountStations(player); }
    /// The current player's bill: the first argument on every house, the second on every hotel.
    int Repairs(int numberOfHouses, int numberOfHotels) const {
        return Ledger().Repairs(currentPlayer, numberOfHouses, numberOfHotels);
    }
    bool PlayerHasAllColor(std::string_view cellName) const { return Ledger().PlayerHasAllColor(cellName); }
    bool ColorHasHousing(std::string_view cellName) const { return Ledger().ColorHasHousing(cellName); }
    bool ColorMortgaged(std::string_view cellName) const { return Ledger().ColorMortgaged(cellName); }
    bool CellMortgaged(std::string_view cellName) const { return Ledger().CellMortgaged(cellName); }
    bool StationMortgaged(int station) const { return Ledger().StationMortgaged(station); }
    bool CanTravel(std::string_view cellName, int player) const {
        return Ledger().CanTravel(cellName, player, actualCell);
    }
    void TravelSelected() { travelSelected = true; }
    void PossibilityToTravel() {}
    int CountUnownedCells() const { return Ledger().CountUnownedCells(); }
    /// Takes a bankrupt player's houses down, mortgages what they hold and gives their properties back to the bank.
    bool EndgameForPlayer(int player);

    void SetPlayer(int player) { currentPlayer = player; }
    void SetRaycast(bool enabled) { raycastEnabled = enabled; }
    int GetTradingPlayer(int panel) const { return panel == 2 ? tradingPartner : currentPlayer; }
    const auto& GetPropertyInformation() const { return Ledger().propertyInformation; }
    const auto& GetRailroadInformation() const { return Ledger().railroadInformation; }
    const PropertyLedger::Utility& GetWater() const { return Ledger().water; }
    const PropertyLedger::Utility& GetElectrical() const { return Ledger().electrical; }

    /// A click on a cell.
    void ShowCard(const std::string& cellName);
    void ShowRentCard(const std::string& cellName);
    void ShowRailroadCard(const std::string& cellName);
    void ShowUtiliyCard(const std::string& cellName);
    void ShowTaxCard(const std::string& cellName);
    void ChestCard(int cardNumber);
    void ChanceCard(int cardNumber);
    /// Hides the first card that is up, and answers whether there was one.
    bool DisableCard();
    void BuyPassButtons(const std::string& cellName, int player);
    void PassClicked();
    /// The sell button: selects selling, unless a trade is on.
    void SellHouse();
    /// The mortgage button: selects mortgaging, unless a trade is on.
    void MortgageUnmortgage();
    void BuyHouse(int player, const std::string& cellName);
    void SellHouse(int player, const std::string& cellName);
    void MortgageUnmortgageProperty(int player, const std::string& cellName);
    void MortgageUnmortgageStation(int player, const std::string& cellName);
    void MortgageUnmortgageUtility(int player, const std::string& cellName);
    void AddHouse(const std::string& cellName, int houseNumber);
    void RemoveHouse(const std::string& cellName, int houseNumber);
    void AddOwnerMarker(const std::string& cellName, int player);
    void RemoveOwnerMarker(const std::string& cellName);

    void Trading();
    void TradingPartnerSelected(int tag);
    void MakeOffer();
    void MakeTrade();
    void FinishTrade();
    void ShowPlayerPanel(int player, int panel, bool disableOnClick);

    /// A press of the primary pointer at a point of the screen, from the bottom left.
    void OnPointerPressed(Vec2 screenPoint);
    /// The card text of a chest (`isChance` false) or chance card from 1 to 16.
    std::string CardText(bool isChance, int cardNumber) const;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    PropertyLedger& Ledger();
    const PropertyLedger& Ledger() const;
    Object* Cell(std::string_view cellName) const;
    void ShowFor(Ref<Object>& card, bool& shown, std::string text);
    Routine IEHideCard(Ref<Object> card, bool* shown);
    void SetTradeButtons(bool cancelAndOffer, bool acceptAndReject);

    std::optional<PropertyLedger> _ledger;
    RoutineHandle _hideCard;
};

}  // namespace vx
