/*
 * Changes the loaded records in memory to suit this version, choosing the steps by exact match of
 * the old version's text against fixed lists. One version only gets a missed badge credited. The
 * older ones lose several records, and the oldest also have their user record read from the
 * settings and their old items turned into equipment. Nothing is written here: the result tells
 * the caller what must reach the disk first, while obsolete settings keys are removed by a
 * separate routine.
 */
#include "core/save/SaveMigration.h"

#include "core/save/JsonHelper.h"
#include "core/save/SavedData.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementHandler.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {
namespace {

/// These kept the user record in the settings store.
constexpr std::string_view SETTINGS_VERSIONS[] = {"1.0.0", "1.0.1", "1.0.2", "1.0.3", "1.0.4"};
// Versions are matched as text and never ordered, so one that is in no list, such as 2.0.2, passes
// through unchanged.
constexpr std::string_view OLD_WORLD_VERSIONS[] = {"1.0.5", "1.0.7", "1.0.8", "1.0.9",
                                                   "1.1.0", "1.1.1", "1.1.2", "1.1.3"};
/// Their players start the story again.
constexpr std::string_view OLD_STORY_VERSIONS[] = {"2.0.0", "2.0.1"};
/// The one old version whose world record, user record and settings are all kept.
constexpr std::string_view KEPT_WORLD_VERSION = "1.0.4.1";
/// It did not count this badge towards the achievements.
constexpr std::string_view UNCOUNTED_BADGE_VERSION = "2.0.7";
constexpr int UNCOUNTED_BADGE = 4;

constexpr std::string_view OBSOLETE_KEYS[] = {"ball_Count_1",      "ball_Count_2",    "ball_Count_3",
                                              "gift_data_in_shop", "iap_supply_time", "User_Offer"};

/// Outfits and vehicles were items at first: old item id to equipment id.
const std::map<int, int> OLD_SKINS = {{40, 3}, {41, 4}, {42, 5}, {43, 6}, {44, 7}, {45, 8}};
const std::map<int, int> OLD_VEHICLES = {{20, 1}, {30, 2}};

// An id that the table lacks comes back as it is, which ConvertOldItems takes as the sign that the
// item is not an old outfit or vehicle.
int Converted(const std::map<int, int>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? id : found->second;
}

void ConvertOldItems(UserDataRuntime& user) {
    std::vector<int> convertedIDs;
    for (const auto& item : user.bag.itemDatas) {
        // The two lookups can be chained because skins become 3 to 8, and none of these is a
        // vehicle key. Item 42 gives 5 and stays 5, item 20 passes the skins and gives 1, and item
        // 7 stays 7 and is skipped.
        const int equipmentID = Converted(OLD_VEHICLES, Converted(OLD_SKINS, item->id));
        if (equipmentID == item->id) continue;
        user.bag.AddEquipment(equipmentID);
        convertedIDs.push_back(item->id);
    }
    // Removed only after the loop, which is walking the same item list.
    user.bag.RemoveAllItems(convertedIDs);
    // The worn skin becomes the default too: 43 sets both to 6, and an id that is not in the table
    // is kept for both.
    user.defaultSkinID = user.currentSkinID = Converted(OLD_SKINS, user.currentSkinID);
    user.currentVehicleID = Converted(OLD_VEHICLES, user.currentVehicleID);
}

/// Returns whether the settings held a user record. One that cannot be read is logged and stays where it is.
bool ConvertUserFromSettings(UserDataRuntime& user) {
    const SettingsStore& settings = Platform::Get().settings;
    const std::string text = settings.GetString("USERDATA");
    return !text.empty() && Log::Catch("the user record in the settings", [&] {
        // The assignment happens only once the text has been parsed, so a failure leaves the user
        // record as it was. The monster code has a settings key of its own and must be read
        // afterwards, or the new record would overwrite it.
        user = JsonHelper::FromJson<UserDataRuntime>(text);
        user.uniqueMonsterCode = settings.GetInt("MONSTER_CODE", UserDataRuntime::FIRST_MONSTER_CODE);
        ConvertOldItems(user);
    });
}

void ConvertToNewEquipment(UserDataRuntime& user) {
    if (user.bag.equipments.empty()) return;
    user.defaultSkinID = user.currentSkinID;
    // The exchange empties the old id list while its former contents are walked, so the ids are
    // not converted twice. A piece that the bag already holds, perhaps from ConvertOldItems, is
    // not added again.
    for (const int id : std::exchange(user.bag.equipments, {})) {
        if (!user.bag.GetEquipment(id)) user.bag.AddEquipment(id);
    }
}

// Waits frame by frame until FirebaseManager exists, so the keys may still be there when
// MigrateSavedData returns.
Routine ClearOldPlayerprefs() {
    while (!FirebaseManager::Instance()) co_await NextFrame();
    FirebaseManager::Instance()->ClearCachedCheckpoint();
    for (const std::string_view key : OBSOLETE_KEYS) Platform::Get().settings.DeleteKey(key);
}

}  // namespace

MigrationResult MigrateSavedData(SavedData& data, std::string_view oldVersion) {
    if (oldVersion == UNCOUNTED_BADGE_VERSION && data.user.bag.HasBadges(UNCOUNTED_BADGE)) {
        AchievementHandler::OnPerformAchievementQuest(AchievementType::CompleteMap, 1);
        return {.hasChanged = true};
    }

    const auto isAmong = [&](const auto& versions) { return std::ranges::count(versions, oldVersion) > 0; };
    const bool hasOldWorld = isAmong(SETTINGS_VERSIONS) || isAmong(OLD_WORLD_VERSIONS) || isAmong(OLD_STORY_VERSIONS);
    // The kept version gets past this line with hasOldWorld false: it loses the four records reset
    // below, but not its world, user record or settings keys.
    if (!hasOldWorld && oldVersion != KEPT_WORLD_VERSION) return {};

    MigrationResult result{.hasChanged = true};
    data.other = OtherDataRuntime();
    data.transform = {};
    data.achievements = {};
    data.daily = {};
    if (isAmong(SETTINGS_VERSIONS)) {
        result.hasConvertedSettings = ConvertUserFromSettings(data.user);
        // Must follow the conversion from the settings, which replaces the whole user record. It
        // also runs when the settings held none, on the record that was loaded.
        ConvertToNewEquipment(data.user);
    }
    if (isAmong(OLD_STORY_VERSIONS)) {
        data.user.hasInit = false;
        data.user.ResetUserQuest();
    }
    if (hasOldWorld) {
        data.world = {};
        StartTask(ClearOldPlayerprefs());
    }
    return result;
}

}  // namespace vx
