#pragma once

#include <string>
#include <string_view>

#include "core/save/records/UserBagDataRuntime.h"
#include "core/save/records/UserMonsterDataRuntime.h"
#include "core/save/records/UserQuestDataRuntime.h"
#include "core/save/records/XmasEventDataRuntime.h"
#include "engine/scene/Callbacks.h"

namespace vx {

/// The player's profile, currencies, creatures, bag and story. Currencies and creatures are granted and spent only
/// through its operations, which also tell the counters, the analytics and the achievements.
class UserDataRuntime {
public:
    /// An empty slot, or a choice not yet made.
    static constexpr int NONE = -1;
    static constexpr int FIRST_MONSTER_CODE = 20;
    static constexpr int GRASS_STARTER = 2;
    static constexpr int FIRE_STARTER = 10;
    static constexpr int WATER_STARTER = 16;

    /// The next creature's unique id.
    int uniqueMonsterCode = FIRST_MONSTER_CODE;
    /// Character creation is done.
    bool hasInit = false;
    std::string userName;
    /// The follower's unique id.
    int currentMonsterFollow = NONE;
    bool isMale = false;
    /// The starter's species.
    int firstMonsterFollow = NONE;

    bool canSurfing = false;
    bool canBreaking = false;
    bool canTeleporting = false;
    /// Only a part of the file format.
    bool canFishing = false;

    int currentColorID = 0;
    int currentHatID = NONE;
    int currentSkinID = NONE;
    int currentRodID = NONE;
    int currentVehicleID = NONE;
    /// The skin chosen at creation, worn again when another is lost.
    int defaultSkinID = 0;

    /// Midnight of the day on which the daily resets last ran.
    DateTime lastTimeUserEnterGame;
    /// Seconds of game time played.
    float playtime = 0;

    UserQuestDataRuntime userQuest;
    RecordList<UserMonsterDataRuntime> unlockedMonsters;
    UserBagDataRuntime bag;

    /// Today's food pack, 0 to 5, or NONE.
    int currentFoodPackID = 0;
    int upgradeMonsterAdsCounter = 0;
    bool hasBuyAppleSale = false;
    XmasEventDataRuntime xmasEventData;

    /// The running total of MonsterCanUpdateLevel. It is not saved.
    int cachedCount = 0;

    /// A look has been chosen before, even if creation is to be gone through again.
    bool HasOldInit() const { return currentSkinID != NONE; }

    int Coin() const { return _coin.balance; }
    int Food() const { return _food.balance; }
    int Diamond() const { return _diamond.balance; }
    /// An amount of 0 or less is a spend. Balances have no floor: the caller checks first.
    void AddCoin(int amount, std::string_view placement);
    void AddFood(int amount, std::string_view placement);
    void AddDiamond(int amount, std::string_view placement);
    /// The lifetime totals for analytics, as "earned_spent" for food, coins and diamonds.
    std::string GetResourceEventStr() const;

    /// Adds a creature, or gives null for an unknown species. With `descending` the list is then sorted by level;
    /// without it the newcomer changes places with the first.
    std::shared_ptr<UserMonsterDataRuntime> AddMonster(int id, int level, bool descending);
    void RemoveMonster(int uniqueID);
    /// Highest level first; equals keep their order.
    void SortMonsters();
    /// Null when no creature has that unique id.
    std::shared_ptr<UserMonsterDataRuntime> GetUnlockedMonter(int uniqueID) const;
    int GetTotalMonsters() const { return unlockedMonsters.Count(); }
    /// How many of that species are owned.
    int GetUnlockedMonstersCount(int id) const;
    int GetTotalMonsterEvo() const;
    int GetTotalMonsterUpgraded() const;
    /// A creature of the starter's species has not evolved yet.
    bool HasDefaultMonsterToEvol() const;
    /// "species_level" of every creature, for analytics.
    std::string GetAllMonsterStr() const;
    /// Makes the first creature the follower when the follower is not owned.
    void CheckMonsterFollow();
    int GetUniqueMonsterCode() { return uniqueMonsterCode++; }

    /// Feeds an owned creature, raising it by one level at most; filled exactly at a gate, it waits. The caller pays.
    void UpgradeMonster(int uniqueID, int count, const Action& levelUpCallback = {});
    /// Takes an owned creature through the gate it stands at, if any. The caller pays.
    void UpEvoLevel(int uniqueID);
    /// Adds to `cachedCount` and tells whether that much would fill the creature's level.
    bool MonsterCanUpdateLevel(int uniqueID, int count);
    /// Whether the balances cover the creature's next step. Food is compared even for a level paid in coins.
    bool CheckMonsterProgress(const UserMonsterDataRuntime& monster) const;
    /// Refreshes the upgrade button's notification dot.
    void CheckUpgradeMonster() const;

    /// Puts the piece into the slot of its kind, or empties that slot. An unknown id changes nothing.
    void UpdateEquipmentSlot(int id);
    void RemoveEquipmentSlot(int id);

    /// Picks today's food pack to suit the strongest creature.
    void UpdateDailyFoodID();
    void ResetXmasDailyData() { xmasEventData.ResetDailyData(); }
    int CurrentMainQuestID() const { return userQuest.currentMainQuestID; }
    void ResetUserQuest() { userQuest = {}; }

    void Describe(Fields& f);

private:
    struct Purse {
        int balance = 0;
        int earned = 0;
        /// The sum of the spends, so never positive.
        int spent = 0;
    };
    struct Currency;

    static void Book(Purse& purse, const Currency& currency, int amount, std::string_view placement);
    UserMonsterDataRuntime& RequireMonster(int uniqueID) const;
    int* SlotOf(int equipmentID);

    Purse _coin;
    Purse _food;
    Purse _diamond;
};

}  // namespace vx
