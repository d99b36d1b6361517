#pragma once

#include <string>

namespace vx {

struct UserMonsterDataRuntime;

/// What the upgrade panel offers for one creature with the balances at hand: which buttons show, and what the cost
/// reads. It is worked out afresh after every change, so the panel never keeps a stale price.
struct UpgradeOffer {
    /// Shown levels end here; a creature at its index or above is full grown.
    static constexpr int MAX_LEVEL_INDEX = 299;

    enum class Currency { Food, Coin, Diamond };

    bool showEvolve = false;
    bool canEvolve = false;
    bool showCost = false;
    bool showFeed = false;
    bool showAd = false;
    Currency currency = Currency::Food;
    /// What one tap pays; 0 when nothing can be paid.
    int price = 0;
    /// Rich text with the currency's icon as its sprite 0.
    std::string costText;

    static UpgradeOffer For(const UserMonsterDataRuntime& monster, int food, int coin, int diamond);
    /// The food or coins that still fill the current level.
    static int Remaining(const UserMonsterDataRuntime& monster);
    /// The level label: the shown level, "300" at the top.
    static std::string LevelText(int level);
};

}  // namespace vx
