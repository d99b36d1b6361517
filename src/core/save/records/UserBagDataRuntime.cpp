/*
 * Keeps the bag's items, equipment, badges and creature index, one entry per id when changed
 * through these methods. Equipment changes end by rebuilding a second list of the timed pieces,
 * which is derived and not registered as a field, so it must also be rebuilt after loading. New
 * badges and new species are passed on to the achievements and the notification flags.
 */
#include "core/save/records/UserBagDataRuntime.h"

#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "engine/fields/DateCodec.h"
#include "engine/fields/Fields.h"
#include "progression/achievements/AchievementHandler.h"

namespace vx {

void UserMonsterDexDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("levels", levels);
}

void UserItemDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("count", count);
}

void UserEquipmentDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("haveExpired", haveExpired);
    f.Add("expiredDate", expiredDate);
}

void UserBagDataRuntime::AddItem(int id, int count) {
    const auto item = itemDatas.FindOrCreate(id);
    // With 3 held, adding -5 is clamped to 0 and the entry goes. Taking from an id that is not
    // held creates an entry and drops it again at once.
    item->SetCount(item->count + count);
    if (item->count == 0) std::erase(itemDatas, item);
}

int UserBagDataRuntime::CountOf(int id) const {
    const auto item = GetItem(id);
    return item ? item->count : 0;
}

void UserBagDataRuntime::RemoveAllItems(const std::vector<int>& ids) {
    for (const int id : ids) RemoveItem(id);
}

void UserBagDataRuntime::AddEquipment(int id, bool haveExpiredDate, TimeSpan span) {
    const auto held = GetEquipment(id);
    if (!held) {
        // A permanent grant with the default span stores the present moment.
        equipmentDatas.Append({id, haveExpiredDate, RealTimeCounter::Now() + span});
    } else if (held->haveExpired && haveExpiredDate) {
        // Extends from the old expiry, not from now: a piece that ends at 18:00 and gains two
        // hours ends at 20:00.
        held->expiredDate = held->expiredDate + span;
    } else {
        // Reached when either side is permanent, so a later timed grant cannot make a permanent
        // piece timed again.
        held->haveExpired = false;
    }
    SetupExpiredEquipmentDatas();
}

bool UserBagDataRuntime::IsOwnEquipment(int id) const {
    const auto held = GetEquipment(id);
    return held && !held->haveExpired;
}

void UserBagDataRuntime::RemoveEquipment(int id) {
    equipmentDatas.Remove(id);
    SetupExpiredEquipmentDatas();
}

void UserBagDataRuntime::SetupExpiredEquipmentDatas() {
    // Copies the pointers, not the records: both lists share the same pieces, and the removal
    // below shortens only the timed list.
    _expiredEquipmentDatas = equipmentDatas;
    _expiredEquipmentDatas.RemoveIf([](const UserEquipmentDataRuntime& piece) { return !piece.haveExpired; });
}

void UserBagDataRuntime::AddBadges(int id) {
    // Keeps a badge from being listed, or counted as an achievement, twice.
    if (HasBadges(id)) return;
    badges.push_back(id);
    AchievementHandler::OnPerformAchievementQuest(AchievementType::CompleteMap, 1);
}

bool UserBagDataRuntime::HasBadges(int id) const {
    return std::ranges::count(badges, id) > 0;
}

void UserBagDataRuntime::RemoveBadges(int id) {
    const auto found = std::ranges::find(badges, id);
    if (found != badges.end()) badges.erase(found);
}

void UserBagDataRuntime::AddMonsterDex(int id, int level) {
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(id, level);
    // Has to come before the entry is created, or the species would no longer look new.
    if (!HasMonsterDex(id)) OtherData().notifyMonsterDex = true;
    if (!HasMonsterDex(id, stage)) monsterDex.FindOrCreate(id)->levels.push_back(stage);
}

bool UserBagDataRuntime::HasMonsterDex(int id, int stage) const {
    const auto entry = GetMonsterDexData(id);
    return entry && std::ranges::count(entry->levels, stage) > 0;
}

void UserBagDataRuntime::Describe(Fields& f) {
    f.Add("monsterDex", monsterDex);
    f.Add("badges", badges);
    f.Add("equipments", equipments);
    f.Add("itemDatas", itemDatas);
    f.Add("equipmentDatas", equipmentDatas);
}

}  // namespace vx
