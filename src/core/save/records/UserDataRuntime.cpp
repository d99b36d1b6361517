/*
 * Books the player's currencies, fills equipment slots, picks the daily food pack and registers
 * the profile's fields. Each currency has a purse with a balance and two lifetime sums, and its
 * public method passes that purse with a reporting description to one shared booking routine. That
 * routine tells analytics and achievements first, then updates the purse, and raises the change
 * callback last.
 */
#include "core/save/records/UserDataRuntime.h"

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/fields/DateCodec.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "progression/achievements/AchievementHandler.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {
namespace {

/// The shown levels of the strongest creature for which a food pack is offered. The position is the pack's id.
struct FoodPackBand {
    // Both ends count as inside, and neighbouring bands overlap, so several packs can suit one
    // level.
    int lowest;
    int highest;
};
constexpr FoodPackBand FOOD_PACK_BANDS[] = {{0, 50}, {20, 70}, {40, 100}, {60, 150}, {80, 200}, {100, 300}};

/// A damaged file, or a very long game, could carry a sum past the ends of an int: it stops there.
int Saturated(std::int64_t sum) {
    // The sum arrives in 64 bits, so it is clamped before narrowing: 2147483647 + 10 stays
    // 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

/// What a change of one balance is reported as.
struct UserDataRuntime::Currency {
    std::string_view name;
    // Raised with the signed amount of the change, not with the new balance.
    Callbacks<int>& changed;
    AchievementType collecting;
    // Left empty for a currency whose spending counts towards no achievement.
    std::optional<AchievementType> spending = {};
};

// The sign of the amount picks the branch, and 0 is booked as a spend. The balance is not checked
// here, so it can go below zero.
void UserDataRuntime::Book(Purse& purse, const Currency& currency, int amount, std::string_view placement) {
    // Without an analytics instance the booking still goes through and only the report is skipped.
    const Ref<FirebaseManager> analytics = FirebaseManager::Instance();
    if (amount > 0) {
        if (analytics) analytics->Event_EarnVirtualCurrency(currency.name, amount, placement);
        AchievementHandler::OnPerformAchievementQuest(currency.collecting, amount);
        purse.earned = Saturated(std::int64_t{purse.earned} + amount);
    } else {
        if (analytics) analytics->Event_SpendVirtualCurrency(currency.name, amount, placement);
        // Spends arrive negative while the quest counts upwards: an amount of -30 adds 30.
        if (currency.spending) AchievementHandler::OnPerformAchievementQuest(*currency.spending, -amount);
        // Adds the negative amount, so spends of 30 and 20 leave -50 here.
        purse.spent = Saturated(std::int64_t{purse.spent} + amount);
    }
    purse.balance = Saturated(std::int64_t{purse.balance} + amount);
    // Comes last so that listeners already read the new balance.
    currency.changed.Raise(amount);
}

void UserDataRuntime::AddCoin(int amount, std::string_view placement) {
    const Currency coin{"Coin", DataEvents().coinChangedCallback, AchievementType::CollectCoin,
                        AchievementType::SpendCoin};
    Book(_coin, coin, amount, placement);
}

void UserDataRuntime::AddFood(int amount, std::string_view placement) {
    Book(_food, {"Food", DataEvents().foodChangedCallback, AchievementType::CollectFood}, amount, placement);
    // More or less food changes which creatures can be raised, so the notification dot is worked
    // out again after the booking.
    CheckUpgradeMonster();
}

void UserDataRuntime::AddDiamond(int amount, std::string_view placement) {
    Book(_diamond, {"Diamond", DataEvents().diamondChangedCallback, AchievementType::CollectDiamond}, amount,
         placement);
}

std::string UserDataRuntime::GetResourceEventStr() const {
    // The spent sums keep their sign: 100 earned and 30 spent read "100_-30".
    return fmt::format("{}_{},{}_{},{}_{}", _food.earned, _food.spent, _coin.earned, _coin.spent, _diamond.earned,
                       _diamond.spent);
}

void UserDataRuntime::UpdateEquipmentSlot(int id) {
    if (int* slot = SlotOf(id)) *slot = id;
}

void UserDataRuntime::RemoveEquipmentSlot(int id) {
    if (int* slot = SlotOf(id)) *slot = NONE;
}

// Points into this record, so a write through it changes the worn piece. The kinds are tested in
// order and the first match wins; null means that no kind claims the id.
int* UserDataRuntime::SlotOf(int equipmentID) {
    const AssetsSO& assets = *AssetsSO::Instance();
    if (assets.IsHatItem(equipmentID)) return &currentHatID;
    if (assets.IsSkinItem(equipmentID)) return &currentSkinID;
    if (assets.IsRodItem(equipmentID)) return &currentRodID;
    if (assets.IsVehicleItem(equipmentID)) return &currentVehicleID;
    return nullptr;
}

void UserDataRuntime::UpdateDailyFoodID() {
    int top = 0;
    // Saved levels start at 0 and shown ones at 1, and the bands use shown levels.
    for (const auto& monster : unlockedMonsters) top = std::max(top, monster->level + 1);
    std::vector<int> packs;
    for (int pack = 0; pack < std::ssize(FOOD_PACK_BANDS); ++pack) {
        // A top level of 45 fits the bands 0 to 50, 20 to 70 and 40 to 100, so packs 0, 1 and 2
        // are drawn from. Without creatures the top is 0 and only pack 0 fits; above 300 none
        // does.
        if (FOOD_PACK_BANDS[pack].lowest <= top && top <= FOOD_PACK_BANDS[pack].highest) packs.push_back(pack);
    }
    currentFoodPackID = packs.empty() ? NONE : Random::Shared().Pick(packs);
    // The ad counter and the sale mark start afresh with each pick.
    upgradeMonsterAdsCounter = 0;
    hasBuyAppleSale = false;
}

void UserDataRuntime::Describe(Fields& f) {
    f.Add("uniqueMonsterCode", uniqueMonsterCode);
    f.Add("hasInit", hasInit);
    f.Add("userName", userName);
    // Purses are registered as flat fields: balances here, lifetime sums further down.
    f.Add("coin", _coin.balance);
    f.Add("food", _food.balance);
    f.Add("diamond", _diamond.balance);
    f.Add("currentMonsterFollow", currentMonsterFollow);
    f.Add("isMale", isMale);
    f.Add("firstMonsterFollow", firstMonsterFollow);
    f.Add("foodIn", _food.earned);
    f.Add("foodOut", _food.spent);
    f.Add("coinIn", _coin.earned);
    f.Add("coinOut", _coin.spent);
    f.Add("diamondIn", _diamond.earned);
    f.Add("diamondOut", _diamond.spent);
    f.Add("canSurfing", canSurfing);
    f.Add("canBreaking", canBreaking);
    f.Add("canTeleporting", canTeleporting);
    f.Add("canFishing", canFishing);
    f.Add("currentColorID", currentColorID);
    f.Add("currentHatID", currentHatID);
    f.Add("currentSkinID", currentSkinID);
    f.Add("currentRodID", currentRodID);
    f.Add("currentVehicleID", currentVehicleID);
    f.Add("defaultSkinID", defaultSkinID);
    f.Add("lastTimeUserEnterGame", lastTimeUserEnterGame);
    f.Add("playtime", playtime);
    f.Add("userQuest", userQuest);
    f.Add("unlockedMonsters", unlockedMonsters);
    f.Add("bag", bag);
    f.Add("currentFoodPackID", currentFoodPackID);
    f.Add("upgradeMonsterAdsCounter", upgradeMonsterAdsCounter);
    f.Add("hasBuyAppleSale", hasBuyAppleSale);
    f.Add("xmasEventData", xmasEventData);
}

}  // namespace vx
