/*
 * Checks what a start of the game does to progress and settings left behind by an older version.
 * StartFrom fills the save files, stores the old version and restarts the game, so the migration
 * has had its turn by the time it returns. The tests then read the loaded data through accessors
 * such as UserData(), mostly after a second RestartGame(), which shows what reached the files and
 * not just what was in memory. ProgressKept condenses that data into one line of words for
 * comparison.
 */
#include "core/data/DataConfigManager.h"
#include "core/save/SaveTest.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {
namespace {

// Equipment is listed here by bare id under "equipments"; after the migration it is expected in
// equipmentDatas, with equipments left empty.
constexpr const char* OLD_USER = R"({"userName": "Old", "currentSkinID": 43, "currentVehicleID": 30,
    "bag": {"equipments": [5, 0], "itemDatas": [{"id": 42, "count": 3}, {"id": 70, "count": 2}, {"id": 20, "count": 1}]}})";

class SaveMigrationTest : public SaveTest {
protected:
    SettingsStore& Settings() { return platform->settings; }

    /// Starts the game on files that all hold some progress.
    void StartFrom(std::string_view version) {
        // Put overwrites the files directly, so a repeated call begins from the same progress.
        // Nothing is cleared from the settings, so keys that a test sets beforehand are still
        // there when the game starts.
        Put(SaveFile::User, R"({"hasInit": true, "coin": 9, "userQuest": {"currentMainQuestID": 7},
            "unlockedMonsters": [{"id": 2, "level": 4}], "bag": {"badges": [4]}})");
        Put(SaveFile::World, R"({"listMapDataRuntime": [{"id": 1}]})");
        Put(SaveFile::Transform, R"({"currentWorldID": 1})");
        Put(SaveFile::Minigame, R"({"rpsDataRuntime": {"winCount": 1}})");
        Put(SaveFile::Daily, R"({"dailyRewardDataRuntime": {"reciveCount": 1}})");
        Put(SaveFile::Achievement, R"({"listAchievementCompletionData": [{"id": 999}]})");
        Put(SaveFile::Other, R"({"tutMove": false})");
        Settings().SetString("VERSION", version);
        Settings().SetInt("ball_Count_1", 1);
        Settings().SetInt("Firebase_checkpoint_event", 1);
        RestartGame();
    }

    // The words come in a fixed order and all but the last end in a blank, so an expected text
    // must use the same order and end in "minigames".
    static std::string ProgressKept() {
        std::string kept;
        if (UserData().Coin() == 9 && UserData().GetAllMonsterStr() == "2_4") kept += "belongings ";
        // Either sign is enough to count as kept, so the story is lost only when hasInit is false
        // and no main quest is current.
        if (UserData().hasInit || UserData().CurrentMainQuestID() > 0) kept += "story ";
        if (!WorldData().listMapDataRuntime.empty()) kept += "world ";
        if (TransformData().currentWorldID == 1) kept += "place ";
        if (DailyData().dailyRewardDataRuntime.reciveCount == 1) kept += "daily ";
        if (AchievementListData().listAchievementCompletionData.Find(999)) kept += "achievements ";
        if (!OtherData().tutMove) kept += "flags ";
        if (MinigameData().rpsDataRuntime.winCount == 1) kept += "minigames";
        return kept;
    }
};

TEST_F(SaveMigrationTest, EachOldVersionLosesWhatItShouldEvenIfTheGameIsKilledAtOnce) {
    const std::string everything = "belongings story world place daily achievements flags minigames";
    // Each case holds the stored version, the progress that must remain, and whether the old
    // settings keys outlive the first step of FirebaseManager. The empty version keeps everything.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"1.0.0", "belongings story minigames", false},
        {"1.1.3", "belongings story minigames", false},
        {"2.0.1", "belongings minigames", false},
        {"1.0.4.1", "belongings story world minigames", true},
        {"2.0.7", everything, true},
        {"1.0.6", everything, true},
        {"", everything, true},
    };
    for (const auto& [version, kept, keepsOldKeys] : cases) {
        SCOPED_TRACE(version);
        StartFrom(version);
        EXPECT_EQ(Settings().GetString("VERSION"), "3.0.0");
        Step(2);
        // Two steps without a FirebaseManager leave the key alone; the removal is expected only
        // once that object is placed.
        EXPECT_TRUE(Settings().HasKey("ball_Count_1"));
        Place<FirebaseManager>();
        Step();
        EXPECT_EQ(Settings().HasKey("ball_Count_1"), keepsOldKeys);
        EXPECT_EQ(Settings().HasKey("Firebase_checkpoint_event"), keepsOldKeys);
        // Reading after another restart proves that the losses and the kept parts were already on
        // disk after the first start.
        RestartGame();
        EXPECT_EQ(ProgressKept(), kept);
    }
}

TEST_F(SaveMigrationTest, TheUncountedBadgeIsCountedOnce) {
    StartFrom("2.0.7");
    // StartFrom has started the game once already. This second start would raise the completion to
    // 2 if badge 4 were counted again.
    RestartGame();
    const auto& table = DataConfigManager::Instance()->AchievementDataConfigs();
    const auto id =
        std::ranges::find(table, AchievementType::CompleteMap, &AchievementDataConfig::type) - table.begin();
    EXPECT_EQ(AchievementListData().GetAchievementCompleteDataRuntime(static_cast<int>(id))->completion, 1);
}

TEST_F(SaveMigrationTest, TheUserRecordComesOutOfTheOldSettings) {
    Settings().SetString("USERDATA", OLD_USER);
    Settings().SetInt("MONSTER_CODE", 33);
    StartFrom("1.0.4");
    EXPECT_FALSE(Settings().HasKey("USERDATA") || Settings().HasKey("MONSTER_CODE"));
    RestartGame();

    const UserDataRuntime& user = UserData();
    EXPECT_EQ(user.userName, "Old");
    EXPECT_EQ(user.uniqueMonsterCode, 33);
    // Skin 43 and vehicle 30 turn into 6 and 2. Equipment 1 is owned although the old list names
    // only 5 and 0, and one of the three item entries remains.
    EXPECT_EQ(std::tuple(user.currentSkinID, user.defaultSkinID, user.currentVehicleID), std::tuple(6, 6, 2));
    EXPECT_EQ(user.bag.equipmentDatas.Count(), 3);
    for (const int id : {5, 1, 0}) EXPECT_TRUE(user.bag.IsOwnEquipment(id)) << id;
    EXPECT_EQ(user.bag.itemDatas.Count(), 1);
    EXPECT_TRUE(user.bag.equipments.empty());
}

TEST_F(SaveMigrationTest, TheOldSettingsAndVersionStayUntilTheFilesAreWritten) {
    Settings().SetString("USERDATA", OLD_USER);
    // The obstacle sits at the draft's path, so the game's own write fails while Put, which writes
    // to the final path, still works.
    Block(SaveFile::User);
    StartFrom("1.0.4");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(Settings().HasKey("USERDATA"));
    EXPECT_EQ(Settings().GetString("VERSION"), "1.0.4");

    Unblock(SaveFile::User);
    // A change made after the failed migration must survive together with the migrated user, so a
    // later start may not bring back the older files.
    TransformData().currentWorldID = 2;
    Saves().CoSaveDataRuntime();
    RestartGame();
    EXPECT_EQ(UserData().userName, "Old");
    EXPECT_EQ(TransformData().currentWorldID, 2);
}

TEST_F(SaveMigrationTest, AnUnreadableOldRecordIsLeftInTheSettings) {
    // A text stands where a number belongs, so the record can't be read; the coins then come from
    // the user file.
    Settings().SetString("USERDATA", R"({"coin": "lots"})");
    StartFrom("1.0.2");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(UserData().Coin(), 9);
    EXPECT_TRUE(Settings().HasKey("USERDATA"));
}

}  // namespace
}  // namespace vx
