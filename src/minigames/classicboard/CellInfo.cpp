/*
 * Runs the property board's presses, cards, buildings, owner markers and trade buttons over a
 * ledger of owners, houses and mortgages. A press goes from OnUpdate to OnPointerPressed, which
 * closes an open card or casts a ray to a cell; ShowCard then acts on that cell by its kind and
 * the selected mode. LandedOn handles a token's arrival instead. These paths share the shown
 * flags, the mode flags and the maps of placed objects, and the ledger's house counts must move in
 * step with the models. OnCreate must run first, because it builds the ledger.
 */
#include "minigames/classicboard/CellInfo.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/data/DataConfigManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"

namespace vx {

namespace {

// These are fixed y values for the placed models; the cell's own height is not added.
constexpr float HOUSE_HEIGHT = 0.7f;
constexpr float HOTEL_HEIGHT = 1.4f;
constexpr float MARKER_HEIGHT = 0.55f;
constexpr float HOTEL_TURN_DEGREES = 90;

const Color PROPERTY_BODY{237 / 255.0f, 231 / 255.0f, 217 / 255.0f};
const Color PROPERTY_MORTGAGED{131 / 255.0f, 133 / 255.0f, 140 / 255.0f};
const Color STATION_BODY{245 / 255.0f, 234 / 255.0f, 223 / 255.0f};
const Color STATION_MORTGAGED{120 / 255.0f, 120 / 255.0f, 120 / 255.0f};

// The casts come before the division because 142 / 255 in integers is 0, while here it gives about
// 0.557.
Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255};
}

// DarkBlue is not tested by name: it takes the last return, and so does an unknown or empty group.
Color GroupColor(std::string_view group) {
    if (group == "Brown") return Rgb(142, 97, 64);
    if (group == "LightBlue") return Rgb(48, 190, 217);
    if (group == "Purple") return Rgb(219, 24, 174);
    if (group == "Orange") return Rgb(243, 146, 55);
    if (group == "Red") return Rgb(255, 66, 66);
    if (group == "Yellow") return Rgb(255, 240, 0);
    if (group == "Green") return Rgb(106, 181, 71);
    return Rgb(18, 88, 219);
}

/// The four sides of the board, each holding two colour groups.
enum class Side { BrownLightBlue, PurpleOrange, RedYellow, GreenDarkBlue };

// Green, DarkBlue and unmatched names all end in the final return.
Side SideOf(std::string_view group) {
    if (group == "Brown" || group == "LightBlue") return Side::BrownLightBlue;
    if (group == "Purple" || group == "Orange") return Side::PurpleOrange;
    if (group == "Red" || group == "Yellow") return Side::RedYellow;
    return Side::GreenDarkBlue;
}

/// Where house 1 to 4 of a property stands on its cell, in x and z.
Vec2 HouseOffset(Side side, int house) {
    // The index is house - 1, so house must be 1 to 4; a hotel goes through HotelOffset. Two sides
    // flip the sign so that the row runs the other way: house 2 of a Brown cell stands at x 0.33,
    // z -1.9, that of a Red cell at x -0.33, z 1.9.
    static constexpr float ALONG[] = {1, 0.33f, -0.33f, -1};
    const float along = ALONG[house - 1];
    switch (side) {
        case Side::BrownLightBlue: return {along, -1.9f};
        case Side::PurpleOrange: return {-1.9f, -along};
        case Side::RedYellow: return {-along, 1.9f};
        case Side::GreenDarkBlue: return {1.9f, along};
    }
    return {0, 0};
}

Vec2 HotelOffset(Side side) {
    switch (side) {
        case Side::BrownLightBlue: return {0, -1.9f};
        case Side::PurpleOrange: return {-1.9f, 0};
        case Side::RedYellow: return {0, 1.9f};
        case Side::GreenDarkBlue: return {1.9f, 0};
    }
    return {0, 0};
}

// Markers go to the edge opposite the houses: a Red cell has its houses at z 1.9 and its marker at
// z -1.5. Stations and utilities are matched by key, and a cell that matches nothing gets its
// marker at the centre.
Vec2 MarkerOffset(std::string_view cell) {
    const std::string_view group = PropertyLedger::GroupNameOf(cell);
    if (group == "Brown" || group == "LightBlue" || cell == "Station") return {0, 1.5f};
    if (group == "Purple" || group == "Orange" || cell == "Electric" || cell == "Station2") return {1.5f, 0};
    if (group == "Red" || group == "Yellow" || cell == "Water" || cell == "Station3") return {0, -1.5f};
    if (group == "Green" || group == "DarkBlue" || cell == "Station4") return {-1.5f, 0};
    return {0, 0};
}

// The walk is not cut short, so the test on found keeps the first match when names repeat. The
// object itself is skipped, and the result is null when nothing below it has the name.
Object* Below(const Object& object, std::string_view name) {
    Object* found = nullptr;
    object.Walk([&](Object& each) {
        if (!found && &each != &object && each.name == name) found = &each;
    });
    return found;
}

// A card without the named child is left as it is, so a layout may omit a label.
void SetLabel(const Object& card, std::string_view child, std::string text) {
    if (Object* object = Below(card, child)) object->Require<Label>().SetText(std::move(text));
}

void SetBody(const Object& card, const Color& color) {
    if (Image* body = card.Get<Image>()) body->SetColor(color);
}

}  // namespace

VX_REGISTER(CellInfo);

void CellInfo::Describe(Fields& f) {
    f.Require("passButton", passButton);
    f.Require("sellHouseButton", sellHouseButton);
    f.Require("mortgage", mortgage);
    f.Require("trade", trade);
    f.Require("cancel", cancel);
    f.Require("offer", offer);
    f.Require("accept", accept);
    f.Require("reject", reject);
    f.Require("propertyCard", propertyCard);
    f.Require("railroadCard", railroadCard);
    f.Require("chestCard", chestCard);
    f.Require("chanceCard", chanceCard);
    f.Require("electricCard", electricCard);
    f.Require("waterCard", waterCard);
    f.Require("incomeTaxCard", incomeTaxCard);
    f.Require("luxuryTaxCard", luxuryTaxCard);
    f.Require("ownerMark", ownerMark);
    f.Require("house", house);
    f.Require("hotel", hotel);
}

void CellInfo::OnCreate() {
    // The ledger gets its display names through this lookup: the key Red3 reads the dialog text
    // Board_Name_Red3.
    _ledger.emplace([](std::string_view key) {
        return DataConfigManager::Instance()->GetDialogText(Format("Board_Name_{0}", key));
    });
    passButton->onClick.Add(this, &CellInfo::PassClicked);
    // SellHouse is overloaded, so a lambda picks the version without arguments, which only selects
    // the mode.
    sellHouseButton->onClick.Add(this, [this] { SellHouse(); });
    mortgage->onClick.Add(this, &CellInfo::MortgageUnmortgage);
    trade->onClick.Add(this, &CellInfo::Trading);
    cancel->onClick.Add(this, &CellInfo::FinishTrade);
    reject->onClick.Add(this, &CellInfo::FinishTrade);
    offer->onClick.Add(this, &CellInfo::MakeOffer);
    accept->onClick.Add(this, &CellInfo::MakeTrade);
}

// The optional is dereferenced unchecked, so nothing may call this before OnCreate has filled it.
PropertyLedger& CellInfo::Ledger() {
    return *_ledger;
}

const PropertyLedger& CellInfo::Ledger() const {
    return *_ledger;
}

// Null when no object below the board has this name; AddHouse and AddOwnerMarker then place
// nothing.
Object* CellInfo::Cell(std::string_view cellName) const {
    return Below(GetObject(), cellName);
}

void CellInfo::OnUpdate() {
    for (const TouchEvent& touch : Service<Input>().touches) {
        // Only the first finger going down counts, so further fingers and releases do not act on
        // cells.
        if (touch.kind == TouchEvent::Kind::Down && touch.finger == 0) OnPointerPressed(touch.position);
    }
}

void CellInfo::OnPointerPressed(Vec2 screenPoint) {
    // The order matters because DisableCard has a side effect. While the pass button is up it is
    // not called, so the landing card stays. Otherwise a press that closes a card does only that,
    // and the cell below is not opened until the next press.
    if (!justButtons && !DisableCard() && !tradingSelected && raycastEnabled) {
        if (const Camera* camera = Camera::Main()) {
            ray = camera->ScreenRay(screenPoint);
            hit = Physics::Raycast(ray);
            if (hit && hit->collider) {
                const std::string cell = hit->collider->GetObject().name;
                // The name of the object hit serves as the cell key, so a cell's collider must sit
                // on the object that carries the key.
                if (cell != "Background") ShowCard(cell);
            }
        }
    }
    // The modes are cleared after ShowCard has read them, so a choice lasts for one press, even
    // one that hits no cell. Clearing them earlier would make buying, selling and mortgaging
    // impossible.
    buySelected = false;
    sellSelected = false;
    mortgageSelected = false;
    // A press anywhere closes a panel opened through ShowPlayerPanel with disableOnClick set, and
    // ends the trade selection with it.
    if (tradePanel1On || tradePanel2On) {
        tradePanel1On = false;
        tradePanel2On = false;
        shownPlayerPanel = -1;
        tradingSelected = false;
    }
}

void CellInfo::LandedOn(const std::string& cellName, int player, int /*dices*/) {
    actualCell = cellName;
    currentPlayer = player;
    PropertyLedger& ledger = Ledger();
    const int owner = ledger.OwnerOf(cellName);
    // Rent is due only when this is true: not for the bank's cells, the player's own or mortgaged
    // ones.
    const bool ownedByOther = owner != PropertyLedger::BANK && owner != player && !ledger.CellMortgaged(cellName);
    switch (PropertyLedger::KindOf(cellName)) {
        case BoardCellKind::Station:
            if (owner == PropertyLedger::BANK) {
                BuyPassButtons(cellName, player);
            } else if (ownedByOther) {
                // The rent follows from how many stations the owner has; paying it is the caller's.
                ledger.CountStations(owner);
            }
            ShowRailroadCard(cellName);
            multiplier = 1;
            return;
        case BoardCellKind::Utility:
            ShowUtiliyCard(cellName);
            if (owner == PropertyLedger::BANK) {
                BuyPassButtons(cellName, player);
                if (cellName == "Electric") return;
            }
            if (cellName == "Electric" && !ownedByOther) return;
            multiplier = 1;
            return;
        case BoardCellKind::Chest: ChestCard(Random::Shared().Range(1, CARD_COUNT + 1)); return;
        case BoardCellKind::Chance: ChanceCard(Random::Shared().Range(1, CARD_COUNT + 1)); return;
        case BoardCellKind::Tax: ShowTaxCard(cellName); return;
        case BoardCellKind::Corner: Log::Info("{} Card in progress", cellName); return;
        case BoardCellKind::Property:
            ShowRentCard(cellName);
            if (owner == PropertyLedger::BANK) {
                BuyPassButtons(cellName, player);
            } else if (ownedByOther) {
                ledger.CalculateRent(cellName);
            }
            return;
        case BoardCellKind::None: return;
    }
}

void CellInfo::NewOwner(const std::string& cellName, int player) {
    // Other kinds of cell cannot be owned, so a call for them changes neither the ledger nor the
    // markers.
    if (PropertyLedger::KindOf(cellName) != BoardCellKind::Property &&
        PropertyLedger::KindOf(cellName) != BoardCellKind::Station &&
        PropertyLedger::KindOf(cellName) != BoardCellKind::Utility) {
        return;
    }
    Ledger().NewOwner(cellName, player);
    // The old marker goes first because AddOwnerMarker overwrites the map entry, which would leave
    // the old object on the board with nothing pointing to it.
    RemoveOwnerMarker(cellName);
    AddOwnerMarker(cellName, player);
}

bool CellInfo::EndgameForPlayer(int player) {
    PropertyLedger& ledger = Ledger();
    // The keys are gathered once, before any owner changes, because the later loops must still
    // reach the same properties.
    const std::vector<std::string> properties = ledger.PropertiesOf(player);
    for (const std::string& key : properties) {
        PropertyLedger::Property& property = ledger.propertyInformation.find(key)->second;
        // RemoveHouse needs the count from before the decrement. With a hotel, the first pass
        // takes it down and puts four houses back, and the next four passes remove those.
        while (property.houses > 0) {
            RemoveHouse(key, property.houses);
            --property.houses;
        }
    }
    for (const std::string& key : properties) ledger.propertyInformation.find(key)->second.mortgaged = true;
    // Stations and utilities are mortgaged but keep their owner here; only the properties go back
    // to the bank below.
    for (auto& [key, station] : ledger.railroadInformation) {
        if (station.owner == player) station.mortgaged = true;
    }
    for (PropertyLedger::Utility* utility : {&ledger.electrical, &ledger.water}) {
        if (utility->owner == player) utility->mortgaged = true;
    }
    for (const std::string& key : properties) {
        ledger.propertyInformation.find(key)->second.owner = PropertyLedger::BANK;
        RemoveOwnerMarker(key);
    }
    return true;
}

void CellInfo::ShowCard(const std::string& cellName) {
    PropertyLedger& ledger = Ledger();
    switch (PropertyLedger::KindOf(cellName)) {
        case BoardCellKind::Station:
            // A permitted destination just ends the travel selection and opens no card. If travel
            // is refused, the selection stays on and the press is handled like any other.
            if (travelSelected && CanTravel(cellName, currentPlayer)) {
                travelSelected = false;
            } else if (!mortgageSelected) {
                ShowRailroadCard(cellName);
            } else if (ledger.OwnerOf(cellName) == currentPlayer) {
                MortgageUnmortgageStation(currentPlayer, cellName);
            }
            return;
        case BoardCellKind::Utility:
            // In mortgage mode a press on someone else's utility does nothing, not even show the
            // card.
            if (!mortgageSelected) {
                ShowUtiliyCard(cellName);
            } else if (ledger.OwnerOf(cellName) == currentPlayer) {
                // As for stations, only the current player's own utility.
                MortgageUnmortgageUtility(currentPlayer, cellName);
            }
            return;
        case BoardCellKind::Tax: ShowTaxCard(cellName); return;
        case BoardCellKind::Chest: Log::Info("Chest Card in progress"); return;
        case BoardCellKind::Chance: Log::Info("Chance Card in progress"); return;
        case BoardCellKind::Corner: Log::Info("{} Card in progress", cellName); return;
        case BoardCellKind::None: return;
        case BoardCellKind::Property: break;
    }
    const PropertyLedger::Property& property = ledger.propertyInformation.find(cellName)->second;
    // Each mode acts only if its conditions hold; otherwise the press falls through to the rent
    // card.
    if (property.owner == 0) {
        // The limit is tested before building, so a property with 4 houses can still take one more
        // step, to the hotel, and one with a hotel cannot.
        if (buySelected && PlayerHasAllColor(cellName) && property.houses <= 4 && !ColorMortgaged(cellName)) {
            return BuyHouse(0, cellName);
        }
        if (sellSelected && property.houses > 0 && !property.mortgaged) return SellHouse(0, cellName);
        if (mortgageSelected && !ColorHasHousing(cellName)) return MortgageUnmortgageProperty(0, cellName);
    }
    ShowRentCard(cellName);
}

// The name must be a property key, since the lookup is used without a check for a miss.
void CellInfo::ShowRentCard(const std::string& cellName) {
    const PropertyLedger::Property& property = Ledger().propertyInformation.find(cellName)->second;
    const Object& card = *propertyCard;
    if (Object* top = Below(card, "Top"))
        top->Require<Image>().SetColor(GroupColor(PropertyLedger::GroupNameOf(cellName)));
    SetLabel(card, "Name", property.name);
    SetLabel(card, "Cost_value", Format("{0}", property.cost));
    // The rent table is indexed by house count: 0 for bare land, 1 to 4 for houses, then HOTEL.
    SetLabel(card, "Rent_value", Format("{0}", property.rent[0]));
    for (int houses = 1; houses <= 4; ++houses) {
        SetLabel(card, Format("Rent{0}_value", houses), Format("{0}", property.rent[houses]));
    }
    SetLabel(card, "RentH_value", Format("{0}", property.rent[PropertyLedger::HOTEL]));
    SetLabel(card, "CostHouse_value", Format("{0}", property.houseCost));
    // A hotel is bought as one more house step, so both labels show the same cost.
    SetLabel(card, "CostHotel_value", Format("{0}", property.houseCost));
    SetLabel(card, "Mortgage_value", Format("{0}", property.cost / 2));
    SetBody(card, property.mortgaged ? PROPERTY_MORTGAGED : PROPERTY_BODY);
    propertyCard->SetActive(true);
    propertyCardShown = true;
}

void CellInfo::ShowRailroadCard(const std::string& cellName) {
    const PropertyLedger::RailRoad& station = Ledger().railroadInformation.find(cellName)->second;
    SetLabel(*railroadCard, "Name", station.name);
    SetBody(*railroadCard, station.mortgaged ? STATION_MORTGAGED : STATION_BODY);
    railroadCard->SetActive(true);
    railroadCardShown = true;
}

void CellInfo::ShowUtiliyCard(const std::string& cellName) {
    const bool isElectric = cellName == "Electric";
    // A name other than Electric selects the water card, so callers must pass a utility key.
    Ref<Object>& card = isElectric ? electricCard : waterCard;
    SetBody(*card, Ledger().CellMortgaged(cellName) ? STATION_MORTGAGED : STATION_BODY);
    card->SetActive(true);
    (isElectric ? electricCardShown : waterCardShown) = true;
}

void CellInfo::ShowTaxCard(const std::string& cellName) {
    // Tax is the income tax cell; a call with another name opens the luxury card.
    if (cellName == "Tax") {
        incomeTaxCard->SetActive(true);
        incomeCardShown = true;
    } else {
        luxuryTaxCard->SetActive(true);
        luxuryCardShown = true;
    }
}

std::string CellInfo::CardText(bool isChance, int cardNumber) const {
    // Chance card 3, for example, reads Board_Chance_3 and then has the name of DarkBlue2 put into
    // its text.
    const std::string key = Format("Board_{0}_{1}", isChance ? "Chance" : "Chest", cardNumber);
    std::string text = DataConfigManager::Instance()->GetDialogText(key);
    if (!isChance) return text;
    // These cards send the player to a named cell, whose name the board decides.
    const auto& properties = Ledger().propertyInformation;
    switch (cardNumber) {
        case 2: return Format(text, properties.find("Red3")->second.name);
        case 3: return Format(text, properties.find("DarkBlue2")->second.name);
        case 4: return Format(text, properties.find("Purple")->second.name);
        case 14: return Format(text, Ledger().railroadInformation.find("Station")->second.name);
        default: return text;
    }
}

void CellInfo::ShowFor(Ref<Object>& card, bool& shown, std::string text) {
    SetLabel(*card, "Text", std::move(text));
    card->SetActive(true);
    shown = true;
    // Chest and chance cards share one timer. Without the stop, a card drawn 1 second after
    // another would be hidden by the first timer after only 0.5 seconds.
    _hideCard.Stop();
    _hideCard = StartRoutine(IEHideCard(card, &shown));
}

// The card reference is taken by value so that the routine holds its own copy across the wait. The
// flag is a pointer to a member, which must still exist when the wait ends.
Routine CellInfo::IEHideCard(Ref<Object> card, bool* shown) {
    co_await RealSeconds(CARD_SECONDS);
    card->SetActive(false);
    *shown = false;
}

void CellInfo::ChestCard(int cardNumber) {
    ShowFor(chestCard, chestCardShown, CardText(false, cardNumber));
}

void CellInfo::ChanceCard(int cardNumber) {
    // The multiplier is set for these three cards only; the others leave it as it was.
    if (cardNumber == 5 || cardNumber == 6) multiplier = 2;
    if (cardNumber == 7) multiplier = 10;
    ShowFor(chanceCard, chanceCardShown, CardText(true, cardNumber));
}

bool CellInfo::DisableCard() {
    const std::pair<Ref<Object>*, bool*> cards[] = {
        {&propertyCard, &propertyCardShown}, {&railroadCard, &railroadCardShown}, {&electricCard, &electricCardShown},
        {&waterCard, &waterCardShown},       {&incomeTaxCard, &incomeCardShown},  {&luxuryTaxCard, &luxuryCardShown},
        {&chestCard, &chestCardShown},       {&chanceCard, &chanceCardShown}};
    // One card is closed per call, in the order of the array, so two open cards need two calls.
    // The flags decide, not the objects' active state, so whoever shows a card must also set its
    // flag.
    for (const auto& [card, shown] : cards) {
        if (!*shown) continue;
        (*card)->SetActive(false);
        *shown = false;
        return true;
    }
    return false;
}

void CellInfo::BuyPassButtons(const std::string& /*cellName*/, int /*player*/) {
    passButton->SetActive(true);
    // This blocks OnPointerPressed from closing cards or picking cells until PassClicked clears
    // it.
    justButtons = true;
}

void CellInfo::PassClicked() {
    // The landing card is hidden here because presses could not close it while the pass button was
    // up.
    DisableCard();
    passButton->SetActive(false);
    justButtons = false;
}

void CellInfo::SellHouse() {
    if (tradingSelected) return;
    // The three modes exclude each other, so choosing one clears the other two.
    sellSelected = true;
    buySelected = false;
    mortgageSelected = false;
}

void CellInfo::MortgageUnmortgage() {
    if (tradingSelected) return;
    mortgageSelected = true;
    buySelected = false;
    sellSelected = false;
}

void CellInfo::BuyHouse(int /*player*/, const std::string& cellName) {
    PropertyLedger::Property& property = Ledger().propertyInformation.find(cellName)->second;
    // The model is placed under the new number before the count rises: with 2 houses this places
    // number 3, and the ledger then says 3.
    AddHouse(cellName, property.houses + 1);
    ++property.houses;
}

void CellInfo::SellHouse(int /*player*/, const std::string& cellName) {
    PropertyLedger::Property& property = Ledger().propertyInformation.find(cellName)->second;
    // The current count names the model to remove, so it must be read before the decrement.
    RemoveHouse(cellName, property.houses);
    --property.houses;
}

void CellInfo::MortgageUnmortgageProperty(int /*player*/, const std::string& cellName) {
    Ledger().FlipMortgage(cellName);
}

void CellInfo::MortgageUnmortgageStation(int /*player*/, const std::string& cellName) {
    Ledger().FlipMortgage(cellName);
}

void CellInfo::MortgageUnmortgageUtility(int /*player*/, const std::string& cellName) {
    Ledger().FlipMortgage(cellName);
}

void CellInfo::AddHouse(const std::string& cellName, int houseNumber) {
    Object* cell = Cell(cellName);
    if (!cell) return;
    const Side side = SideOf(PropertyLedger::GroupNameOf(cellName));
    // A map reference stays valid while RemoveHouse edits the same list below, so it can still be
    // used for the hotel.
    std::vector<Ref<Object>>& placed = housesPrefabs[cellName];
    const Vec3 at = cell->Position();
    if (houseNumber < PropertyLedger::HOTEL) {
        const Vec2 offset = HouseOffset(side, houseNumber);
        Object& made = house.Instantiate(&GetObject());
        // RemoveHouse finds models by these names, such as Red3_2 for the second house on Red3 and
        // Red3_H for its hotel, so both methods must build them alike.
        made.name = Format("{0}_{1}", cellName, houseNumber);
        made.SetPosition({at.x + offset.x, HOUSE_HEIGHT, at.z + offset.y});
        placed.emplace_back(made);
        return;
    }
    // The hotel replaces the four houses, so they are taken down before it is placed.
    for (int n = 1; n < PropertyLedger::HOTEL; ++n) RemoveHouse(cellName, n);
    const Vec2 offset = HotelOffset(side);
    Object& made = hotel.Instantiate(&GetObject());
    made.name = cellName + "_H";
    made.SetPosition({at.x + offset.x, HOTEL_HEIGHT, at.z + offset.y});
    // On these two sides the houses run along z instead of x, so the hotel is turned a quarter to
    // match.
    if (side == Side::PurpleOrange || side == Side::GreenDarkBlue) {
        made.SetLocalRotation(made.LocalRotation() * FromEuler({0, HOTEL_TURN_DEGREES, 0}));
    }
    placed.emplace_back(made);
}

void CellInfo::RemoveHouse(const std::string& cellName, int houseNumber) {
    std::vector<Ref<Object>>& placed = housesPrefabs[cellName];
    const std::string name =
        houseNumber < PropertyLedger::HOTEL ? Format("{0}_{1}", cellName, houseNumber) : cellName + "_H";
    // Entries whose object is already gone are dropped on the way, and the empty test comes first
    // so that the name is not read through an empty reference.
    std::erase_if(placed, [&](const Ref<Object>& object) {
        if (!object || object->name != name) return !object;
        object->Destroy();
        return true;
    });
    // Losing a hotel steps the property back to four houses. The recursion ends there, because
    // AddHouse calls back into this method only when it places a hotel.
    if (houseNumber == PropertyLedger::HOTEL) {
        for (int n = 1; n < PropertyLedger::HOTEL; ++n) AddHouse(cellName, n);
    }
}

void CellInfo::AddOwnerMarker(const std::string& cellName, int player) {
    Object* cell = Cell(cellName);
    // There is one marker template for each of players 0 to 3; a player outside that range leaves
    // the cell unmarked.
    if (!cell || player < 0 || player >= static_cast<int>(ownerMark.size())) return;
    const Vec2 offset = MarkerOffset(cellName);
    const Vec3 at = cell->Position();
    Object& marker = ownerMark[player].Instantiate(&GetObject());
    marker.SetPosition({at.x + offset.x, MARKER_HEIGHT, at.z + offset.y});
    ownerPrefabs[cellName] = marker;
}

void CellInfo::RemoveOwnerMarker(const std::string& cellName) {
    const auto found = ownerPrefabs.find(cellName);
    if (found == ownerPrefabs.end()) return;
    // The marker object may already be gone, in which case only the map entry is removed.
    if (found->second) found->second->Destroy();
    ownerPrefabs.erase(found);
}

// The buttons work in pairs for the two stages of a trade, and two false arguments hide all four.
void CellInfo::SetTradeButtons(bool cancelAndOffer, bool acceptAndReject) {
    cancel->SetActive(cancelAndOffer);
    offer->SetActive(cancelAndOffer);
    accept->SetActive(acceptAndReject);
    reject->SetActive(acceptAndReject);
}

void CellInfo::Trading() {
    // While an offer waits, pressing trade again would bring back cancel and offer in place of
    // accept and reject.
    if (freezeTrading) return;
    tradingSelected = true;
    SetTradeButtons(true, false);
    // The default partner is player 1, or player 0 when player 1 is the one trading, so nobody
    // trades with themselves.
    tradingPartner = currentPlayer == 1 ? 0 : 1;
}

// Tags run from 1 to 3 and skip the current player: when that is player 1, tag 1 means player 0,
// tag 2 player 2 and tag 3 player 3.
void CellInfo::TradingPartnerSelected(int tag) {
    // The three trade buttons list the other players in order.
    tradingPartner = tag - 1 < currentPlayer ? tag - 1 : tag;
    tradingSelected = true;
    SetTradeButtons(true, false);
}

void CellInfo::MakeOffer() {
    // tradingSelected stays on, so presses on cells and the sell and mortgage buttons remain
    // blocked until the answer.
    freezeTrading = true;
    SetTradeButtons(false, true);
}

void CellInfo::MakeTrade() {
    FinishTrade();
}

// Cancel, reject and accept all end here. Both flags must be cleared, or the board would stay
// blocked or refuse the next trade.
void CellInfo::FinishTrade() {
    tradingSelected = false;
    freezeTrading = false;
    SetTradeButtons(false, false);
}

void CellInfo::ShowPlayerPanel(int player, int panel, bool disableOnClick) {
    shownPlayerPanel = player;
    // Without this flag the panel is recorded but stays open when the board is pressed.
    if (!disableOnClick) return;
    (panel == 2 ? tradePanel2On : tradePanel1On) = true;
}

}  // namespace vx
