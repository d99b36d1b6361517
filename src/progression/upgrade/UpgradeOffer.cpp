/*
 * Prices the next step of one creature from its record and the three balances, as a plain value
 * with no side effects. A creature at a gate is offered evolution, a full-grown one nothing, any
 * other the rest of its level; a last check then withdraws what a short table cannot give.
 */
#include "progression/upgrade/UpgradeOffer.h"

#include <fmt/format.h>

#include "core/data/DataConfigManager.h"
#include "core/save/records/UserMonsterDataRuntime.h"

namespace vx {

namespace {

std::string EvolveCostText(int balance, int cost) {
    return fmt::format("<sprite=0>  <color={}>{}/{}</color>", cost <= balance ? "green" : "red", balance, cost);
}

// Short of the price only the balance turns red, as in a red 30 before a plain /100; once it
// suffices, both numbers are green.
std::string FeedCostText(int balance, int remaining) {
    if (balance < remaining) return fmt::format("<sprite=0>  <color=red>{}</color>/{}", balance, remaining);
    return fmt::format("<sprite=0>  <color=green>{}/{}</color>", balance, remaining);
}

}  // namespace

int UpgradeOffer::Remaining(const UserMonsterDataRuntime& monster) {
    return monster.MaxProgress() - monster.progress;
}

// Levels are stored from 0 and shown from 1: 298 reads "299", while 299 and anything above read
// "300".
std::string UpgradeOffer::LevelText(int level) {
    return std::to_string(level >= MAX_LEVEL_INDEX ? MAX_LEVEL_INDEX + 1 : level + 1);
}

UpgradeOffer UpgradeOffer::For(const UserMonsterDataRuntime& monster, int food, int coin, int diamond) {
    UpgradeOffer offer;
    offer.showCost = true;
    if (monster.CanEvo()) {
        offer.showEvolve = true;
        const EvoCost cost = DataConfigManager::Instance()->GetEvoCost(monster.id, monster.level);
        // Coins come first: a diamond price counts only when the coin price is 0. With neither,
        // the evolve button shows but stays refused, at price 0.
        if (cost.coin > 0) {
            offer.currency = Currency::Coin;
            offer.price = cost.coin;
            offer.canEvolve = cost.coin <= coin;
            offer.costText = EvolveCostText(coin, cost.coin);
        } else if (cost.diamond > 0) {
            offer.currency = Currency::Diamond;
            offer.price = cost.diamond;
            offer.canEvolve = cost.diamond <= diamond;
            offer.costText = EvolveCostText(diamond, cost.diamond);
        }
    } else if (monster.level >= MAX_LEVEL_INDEX) {
        offer.showCost = false;
    } else {
        const bool isFood = monster.IsFoodCost();
        const int balance = isFood ? food : coin;
        const int remaining = Remaining(monster);
        offer.currency = isFood ? Currency::Food : Currency::Coin;
        offer.price = remaining;
        // A balance equal to the remainder is enough, and the ad takes the button's place only
        // below it.
        offer.showFeed = balance >= remaining;
        offer.showAd = !offer.showFeed;
        offer.costText = FeedCostText(balance, remaining);
    }
    if (!monster.CanUpgrade()) {
        // The last level of a short table: nothing further can be bought, watched or evolved into. The cost area
        // stays, as it does at every level below the top one.
        offer.showFeed = false;
        offer.showAd = false;
        offer.showEvolve = false;
        offer.canEvolve = false;
        offer.price = 0;
    }
    return offer;
}

}  // namespace vx
