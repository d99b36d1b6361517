/*
 * Holds the fixed prices and rents of the board and works out ownership, mortgages, housing and
 * rent from them. The constructor copies the tables into one map of properties and one of
 * stations; later calls read or change the entries there, while the two utilities are plain
 * members. Colour groups are not stored with the cells but follow from the spelling of the keys.
 * Changes and lookups by cell try properties, then stations, then utilities, and a key that
 * matches none of them changes nothing.
 */
#include "minigames/classicboard/PropertyLedger.h"

#include <algorithm>
#include <utility>

namespace vx {

namespace {

// The part of a property that stays the same for a whole match; owner, houses and mortgage live in
// the ledger's own map.
struct PropertyRow {
    std::string_view key;
    int cost;
    int houseCost;
    std::array<int, 6> rent;
};

// The order of the rows is the board order that GroupOf and PropertiesOf hand out. Keys must stay
// unique, because emplace in the constructor drops a second row with the same key.
constexpr PropertyRow PROPERTIES[] = {
    {"Brown", 60, 50, {2, 10, 30, 90, 160, 250}},
    {"Brown2", 60, 50, {4, 20, 60, 180, 320, 450}},
    {"LightBlue", 100, 50, {6, 30, 90, 270, 400, 550}},
    {"LightBlue2", 100, 50, {6, 30, 90, 270, 400, 550}},
    {"LightBlue3", 120, 50, {8, 40, 100, 300, 450, 600}},
    {"Purple", 140, 100, {10, 50, 150, 450, 625, 750}},
    {"Purple2", 140, 100, {10, 50, 150, 450, 625, 750}},
    {"Purple3", 160, 100, {12, 60, 180, 500, 700, 900}},
    {"Orange", 180, 100, {14, 70, 200, 550, 750, 950}},
    {"Orange2", 180, 100, {14, 70, 200, 550, 750, 950}},
    {"Orange3", 200, 100, {16, 80, 220, 600, 800, 1000}},
    {"Red", 220, 150, {18, 90, 250, 700, 875, 1050}},
    {"Red2", 220, 150, {18, 90, 250, 700, 875, 1050}},
    {"Red3", 240, 150, {20, 100, 300, 750, 925, 1100}},
    {"Yellow", 260, 150, {22, 110, 330, 800, 975, 1150}},
    {"Yellow2", 260, 150, {22, 110, 330, 800, 975, 1150}},
    {"Yellow3", 280, 150, {24, 120, 360, 850, 1025, 1200}},
    {"Green", 300, 200, {26, 130, 390, 900, 1100, 1275}},
    {"Green2", 300, 200, {26, 130, 390, 900, 1100, 1275}},
    {"Green3", 320, 200, {28, 150, 450, 1000, 1200, 1400}},
    {"DarkBlue", 350, 200, {35, 175, 500, 1100, 1300, 1500}},
    {"DarkBlue2", 400, 200, {50, 200, 600, 1400, 1700, 2000}},
};

// StationKey picks from this by position, so station 2 is "Station2".
constexpr std::string_view STATIONS[] = {"Station", "Station2", "Station3", "Station4"};

/// A property's group is its key without the number.
std::string_view GroupKey(std::string_view cell) {
    // Without a 2 or 3 in the key the search gives npos and substr keeps the whole key:
    // "LightBlue3" becomes "LightBlue" and "Brown" stays "Brown". The result points into the
    // caller's characters and lives no longer than they do.
    return cell.substr(0, cell.find_first_of("23"));
}

}  // namespace

PropertyLedger::PropertyLedger(const std::function<std::string(std::string_view key)>& nameOf) {
    for (const PropertyRow& row : PROPERTIES) {
        // Houses, owner and mortgage are left at their defaults, so the match starts with bare
        // cells that the bank holds.
        propertyInformation.emplace(
            std::string(row.key),
            Property{.name = nameOf(row.key), .cost = row.cost, .houseCost = row.houseCost, .rent = row.rent});
    }
    for (std::string_view key : STATIONS) railroadInformation.emplace(std::string(key), RailRoad{.name = nameOf(key)});
}

BoardCellKind PropertyLedger::KindOf(std::string_view cell) {
    // Asks the table and not a ledger, which is why the kind of a cell can be told without a
    // match.
    if (std::ranges::any_of(PROPERTIES, [&](const PropertyRow& row) { return row.key == cell; })) {
        return BoardCellKind::Property;
    }
    if (std::ranges::find(STATIONS, cell) != std::end(STATIONS)) return BoardCellKind::Station;
    if (cell == "Electric" || cell == "Water") return BoardCellKind::Utility;
    if (cell == "Chest" || cell == "Chest2" || cell == "Chest3") return BoardCellKind::Chest;
    if (cell == "Chance" || cell == "Chance2" || cell == "Chance3") return BoardCellKind::Chance;
    if (cell == "Tax" || cell == "Tax2") return BoardCellKind::Tax;
    if (cell == "Jail" || cell == "GoToJail" || cell == "Parking" || cell == "Start") return BoardCellKind::Corner;
    return BoardCellKind::None;
}

const std::vector<std::string>& PropertyLedger::GroupOf(std::string_view cell) {
    // Built on the first call and kept for the rest of the run, so the references handed out stay
    // valid.
    static const std::map<std::string, std::vector<std::string>, std::less<>> groups = [] {
        std::map<std::string, std::vector<std::string>, std::less<>> made;
        for (const PropertyRow& row : PROPERTIES) made[std::string(GroupKey(row.key))].emplace_back(row.key);
        return made;
    }();
    static const std::vector<std::string> none;
    // This test must come before the lookup below, which doesn't check for a missing group. A key
    // such as "Station2" would be cut to "Station", which is no group, and the end iterator would
    // be read.
    if (KindOf(cell) != BoardCellKind::Property) return none;
    return groups.find(GroupKey(cell))->second;
}

std::string_view PropertyLedger::GroupNameOf(std::string_view cell) {
    // The name is a view into `cell`, so a caller that keeps it must keep the key's text alive or
    // copy it.
    return KindOf(cell) == BoardCellKind::Property ? GroupKey(cell) : std::string_view();
}

std::string_view PropertyLedger::StationKey(int station) {
    return station >= 1 && station <= 3 ? STATIONS[station - 1] : STATIONS[3];
}

const PropertyLedger::Utility* PropertyLedger::UtilityAt(std::string_view cell) const {
    if (cell == "Electric") return &electrical;
    if (cell == "Water") return &water;
    return nullptr;
}

PropertyLedger::Utility* PropertyLedger::UtilityAt(std::string_view cell) {
    // The lookup is written once, in the const overload. The cast only takes off the const that
    // as_const put on, since this overload runs on a ledger that may be changed.
    return const_cast<Utility*>(std::as_const(*this).UtilityAt(cell));
}

int PropertyLedger::OwnerOf(std::string_view cell) const {
    if (const auto property = propertyInformation.find(cell); property != propertyInformation.end()) {
        return property->second.owner;
    }
    if (const auto station = railroadInformation.find(cell); station != railroadInformation.end()) {
        return station->second.owner;
    }
    if (const Utility* utility = UtilityAt(cell)) return utility->owner;
    // The same answer as for a cell that is still for sale; KindOf tells the two apart.
    return BANK;
}

// Only the owner changes: houses and mortgage go over to the new owner as they are. Passing BANK
// gives the cell back.
void PropertyLedger::NewOwner(std::string_view cell, int player) {
    if (const auto property = propertyInformation.find(cell); property != propertyInformation.end()) {
        property->second.owner = player;
    } else if (const auto station = railroadInformation.find(cell); station != railroadInformation.end()) {
        station->second.owner = player;
    } else if (Utility* utility = UtilityAt(cell)) {
        utility->owner = player;
    }
}

int PropertyLedger::CalculateRent(std::string_view cell) const {
    const auto found = propertyInformation.find(cell);
    if (found == propertyInformation.end()) return 0;
    const Property& property = found->second;
    // The house count is the index into the rents, so it must stay within 0 to HOTEL. For "Red",
    // three houses give 700 and a hotel 1050; without houses the rent is 18, or 36 when one player
    // holds all three reds.
    if (property.houses > 0) return property.rent[property.houses];
    return PlayerHasAllColor(cell) ? 2 * property.rent[0] : property.rent[0];
}

int PropertyLedger::CountStations(int player) const {
    return static_cast<int>(std::ranges::count_if(railroadInformation, [&](const auto& entry) {
        return entry.second.owner == player && !entry.second.mortgaged;
    }));
}

int PropertyLedger::Repairs(int player, int perHouse, int perHotel) const {
    int bill = 0;
    for (const auto& [key, property] : propertyInformation) {
        if (property.owner != player || property.houses == 0) continue;
        // A hotel is billed once and not as five houses. With 25 for a house and 100 for a hotel,
        // one cell with three houses and one with a hotel cost 75 + 100 = 175.
        bill += property.houses == HOTEL ? perHotel : perHouse * property.houses;
    }
    return bill;
}

bool PropertyLedger::PlayerHasAllColor(std::string_view cell) const {
    const auto& group = GroupOf(cell);
    if (group.empty()) return false;
    // The first cell's owner is the one to match. The lookups in the group need no check for a
    // missing key, because the groups and the constructor's map are made from the same table.
    const int owner = propertyInformation.find(group.front())->second.owner;
    // A group that the bank still holds belongs to no player.
    return owner != BANK && std::ranges::all_of(group, [&](const std::string& key) {
               return propertyInformation.find(key)->second.owner == owner;
           });
}

bool PropertyLedger::ColorHasHousing(std::string_view cell) const {
    // One built cell is enough to count for the whole group. Outside the colour groups the list is
    // empty and the answer is false.
    return std::ranges::any_of(
        GroupOf(cell), [&](const std::string& key) { return propertyInformation.find(key)->second.houses > 0; });
}

bool PropertyLedger::ColorMortgaged(std::string_view cell) const {
    return std::ranges::any_of(GroupOf(cell),
                               [&](const std::string& key) { return propertyInformation.find(key)->second.mortgaged; });
}

bool PropertyLedger::CellMortgaged(std::string_view cell) const {
    if (const auto property = propertyInformation.find(cell); property != propertyInformation.end()) {
        return property->second.mortgaged;
    }
    if (const auto station = railroadInformation.find(cell); station != railroadInformation.end()) {
        return station->second.mortgaged;
    }
    const Utility* utility = UtilityAt(cell);
    // A cell that can't be owned has no utility entry either and counts as not mortgaged.
    return utility && utility->mortgaged;
}

bool PropertyLedger::StationMortgaged(int station) const {
    // StationKey turns numbers outside 1 to 3 into the fourth station, so the lookup finds an
    // entry for whatever number comes in.
    return railroadInformation.find(StationKey(station))->second.mortgaged;
}

bool PropertyLedger::CanTravel(std::string_view cell, int player, std::string_view standingOn) const {
    const auto station = railroadInformation.find(cell);
    return station != railroadInformation.end() && station->second.owner == player && cell != standingOn &&
           !station->second.mortgaged;
}

int PropertyLedger::CountUnownedCells() const {
    const auto unowned = [](const auto& entry) { return entry.second.owner == BANK; };
    // The comparisons of the utilities add 0 or 1 each. At the start of a match the sum is 22
    // properties + 4 stations + 2 utilities = 28.
    return static_cast<int>(std::ranges::count_if(propertyInformation, unowned) +
                            std::ranges::count_if(railroadInformation, unowned)) +
           (electrical.owner == BANK) + (water.owner == BANK);
}

// A second call undoes the first, so the caller must know the present state, for instance from
// CellMortgaged.
void PropertyLedger::FlipMortgage(std::string_view cell) {
    if (const auto property = propertyInformation.find(cell); property != propertyInformation.end()) {
        property->second.mortgaged = !property->second.mortgaged;
    } else if (const auto station = railroadInformation.find(cell); station != railroadInformation.end()) {
        station->second.mortgaged = !station->second.mortgaged;
    } else if (Utility* utility = UtilityAt(cell)) {
        utility->mortgaged = !utility->mortgaged;
    }
}

std::vector<std::string> PropertyLedger::PropertiesOf(int player) const {
    std::vector<std::string> keys;
    // Walks the table because the map is sorted by key, which would put "DarkBlue" ahead of
    // "LightBlue".
    for (const PropertyRow& row : PROPERTIES) {
        if (propertyInformation.find(row.key)->second.owner == player) keys.emplace_back(row.key);
    }
    return keys;
}

}  // namespace vx
