#pragma once

#include <span>
#include <vector>

#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

/// One good of a pack: an amount of a currency or an item, a creature at a stored level, or equipment for some minutes
/// (0 for good).
struct ShopGood {
    BagAssetType kind = BagAssetType::Item;
    int id = 0;
    int amount = 0;
    bool isMonster = false;

    static constexpr ShopGood Food(int amount) { return {BagAssetType::Food, -1, amount}; }
    static constexpr ShopGood Coin(int amount) { return {BagAssetType::Coin, -2, amount}; }
    static constexpr ShopGood Diamond(int amount) { return {BagAssetType::Diamond, -3, amount}; }
    static constexpr ShopGood Item(int id, int count) { return {BagAssetType::Item, id, count}; }
    static constexpr ShopGood Creature(int species, int level) { return {BagAssetType::Item, species, level, true}; }
    static constexpr ShopGood Equipment(int id, int minutes) { return {BagAssetType::Equipment, id, minutes}; }
};

/// What the real-money packs hold, wherever they are sold.
namespace ShopPacks {

inline constexpr int NINETY_DAYS = 129600;

inline constexpr ShopGood STARTER[]{ShopGood::Food(1000), ShopGood::Diamond(200), ShopGood::Item(136, 5),
                                    ShopGood::Item(135, 5), ShopGood::Creature(11, 29)};
inline constexpr ShopGood REMOVE_ADS[]{ShopGood::Food(1000), ShopGood::Diamond(50)};
inline constexpr ShopGood SUPPLY[]{ShopGood::Food(6000),    ShopGood::Diamond(500), ShopGood::Item(134, 20),
                                   ShopGood::Item(135, 10), ShopGood::Item(136, 5), ShopGood::Item(72, 5)};
/// The supply pack's rows, by their place in SUPPLY: the boxes first.
inline constexpr int SUPPLY_ROWS[]{2, 3, 4, 0, 1, 5};
inline constexpr ShopGood BALL_MASTER[]{ShopGood::Item(70, 100), ShopGood::Item(71, 100), ShopGood::Item(72, 50)};
inline constexpr ShopGood MAP_2[]{ShopGood::Food(1500), ShopGood::Diamond(300), ShopGood::Creature(18, 49)};
inline constexpr ShopGood MAP_3[]{ShopGood::Food(1500), ShopGood::Diamond(300), ShopGood::Creature(25, 79)};
inline constexpr ShopGood MAP_4[]{ShopGood::Food(10000), ShopGood::Diamond(800), ShopGood::Creature(26, 99)};
inline constexpr ShopGood LUNAR[]{ShopGood::Food(15000),
                                  ShopGood::Diamond(1200),
                                  ShopGood::Item(72, 20),
                                  ShopGood::Equipment(1, NINETY_DAYS),
                                  ShopGood::Equipment(0, NINETY_DAYS),
                                  ShopGood::Creature(37, 119)};
inline constexpr ShopGood SILVER[]{ShopGood::Food(12000), ShopGood::Diamond(1000), ShopGood::Item(71, 100),
                                   ShopGood::Item(72, 40)};
inline constexpr ShopGood GOLD[]{ShopGood::Food(24000), ShopGood::Diamond(2000), ShopGood::Item(71, 200),
                                 ShopGood::Item(72, 80)};
inline constexpr ShopGood DIAMOND[]{ShopGood::Food(48000), ShopGood::Diamond(4000), ShopGood::Item(71, 400),
                                    ShopGood::Item(72, 160)};

}  // namespace ShopPacks

/// Grants the goods in order, with no placement, and gives the reward popup's rows in the same order. A creature whose
/// species the tables lack is not granted and gets no row.
std::vector<CollectRewardPopup::Item> GrantGoods(std::span<const ShopGood> goods);

/// Grants and shows them in the shared reward popup.
void GrantAndShow(std::span<const ShopGood> goods);

/// Shows the rows in the shared reward popup, when the gameplay scene is there.
void ShowRewards(const std::vector<CollectRewardPopup::Item>& rows);

}  // namespace vx
