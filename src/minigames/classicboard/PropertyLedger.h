#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// What a cell of the property board is, by its key.
enum class BoardCellKind { Property, Station, Utility, Chest, Chance, Tax, Corner, None };

/// Who owns what on the property board, and the rents and bills that follow; no money changes hands here. Players
/// are 0 to 3, and the bank is BANK.
class PropertyLedger {
public:
    static constexpr int BANK = -1;
    /// A property's house count that stands for its hotel.
    static constexpr int HOTEL = 5;

    struct Property {
        std::string name;
        int cost = 0;
        int houseCost = 0;
        int houses = 0;
        int owner = BANK;
        /// By house count, the hotel last.
        std::array<int, 6> rent{};
        bool mortgaged = false;
    };

    struct RailRoad {
        std::string name;
        int owner = BANK;
        bool mortgaged = false;
    };

    struct Utility {
        int owner = BANK;
        bool mortgaged = false;
    };

    /// The board at the start of a match, every cell the bank's. `nameOf` gives the display name of a property or
    /// station from its key.
    explicit PropertyLedger(const std::function<std::string(std::string_view key)>& nameOf);

    static BoardCellKind KindOf(std::string_view cell);
    /// The keys of the colour group that holds the property, in board order; empty for any other key.
    static const std::vector<std::string>& GroupOf(std::string_view cell);
    /// The group's name, such as "LightBlue"; empty for a key outside the groups.
    static std::string_view GroupNameOf(std::string_view cell);
    /// The key of station 1 to 4; any other number is the fourth.
    static std::string_view StationKey(int station);

    /// The cell's owner, or BANK for a cell that nobody can own.
    int OwnerOf(std::string_view cell) const;
    void NewOwner(std::string_view cell, int player);
    /// A property's rent: without houses its first rent, twice over when one player holds the whole group.
    int CalculateRent(std::string_view cell) const;
    /// The player's stations that are not mortgaged.
    int CountStations(int player) const;
    /// The bill of `player` for `perHouse` on every house and `perHotel` on every hotel.
    int Repairs(int player, int perHouse, int perHotel) const;
    /// One player holds every cell of the group.
    bool PlayerHasAllColor(std::string_view cell) const;
    bool ColorHasHousing(std::string_view cell) const;
    bool ColorMortgaged(std::string_view cell) const;
    bool CellMortgaged(std::string_view cell) const;
    bool StationMortgaged(int station) const;
    /// The player may travel to the station: theirs, not mortgaged and not where they stand.
    bool CanTravel(std::string_view cell, int player, std::string_view standingOn) const;
    /// Properties, stations and utilities that the bank holds.
    int CountUnownedCells() const;
    /// Flips the mortgage of a property, station or utility.
    void FlipMortgage(std::string_view cell);
    /// The properties of `player`, in board order.
    std::vector<std::string> PropertiesOf(int player) const;

    std::map<std::string, Property, std::less<>> propertyInformation;
    std::map<std::string, RailRoad, std::less<>> railroadInformation;
    Utility electrical;
    Utility water;

private:
    const Utility* UtilityAt(std::string_view cell) const;
    Utility* UtilityAt(std::string_view cell);
};

}  // namespace vx
