/*
 * Checks when the save files are written, skipped, cleared and repaired. The tests change records,
 * save at once or frame by frame, and read the outcome from the disk or from the records after
 * RestartGame. FilesOnDisk turns the eight files into a row of digits, in which the last is the
 * Other file. That one is written only after a change, so tests that expect it change it first.
 */
#include "core/data/DataConfigManager.h"
#include "core/save/SaveTest.h"
#include "engine/Time.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DataRuntimeManagerTest : public SaveTest {
protected:
    /// One digit for each file, in writing order.
    static std::string FilesOnDisk() {
        std::string digits;
        for (const SaveFile file : ALL_SAVE_FILES) digits += Exists(file) ? '1' : '0';
        return digits;
    }
};

TEST_F(DataRuntimeManagerTest, LosingFocusSavesAndTheOtherFileOnlyWhenChanged) {
    Saves().OnFocus(true);
    EXPECT_EQ(FilesOnDisk(), "00000000");
    Saves().OnFocus(false);
    EXPECT_EQ(FilesOnDisk(), "11111110");

    OtherData().showBagBtn = false;
    Saves().OnFocus(false);
    // Removing succeeds only if the change was written. The next save must not bring the file
    // back, since nothing has changed since.
    EXPECT_TRUE(std::filesystem::remove(PathOf(SaveFile::Other)));
    Saves().OnFocus(false);
    EXPECT_FALSE(Exists(SaveFile::Other));
}

TEST_F(DataRuntimeManagerTest, AFailedWriteKeepsTheOldFileAndIsMadeUpLater) {
    Saves().SaveDataRuntime();
    const std::string old = TextOf(SaveFile::User);
    UserData().userName = "Ada";
    TransformData().currentWorldID = 3;
    OtherData().tutMove = false;
    Block(SaveFile::User);
    Block(SaveFile::Other);
    Saves().SaveDataRuntime();
    // One error for each blocked file, in writing order. The Transform file between them is still
    // written, so a failure doesn't stop the rest.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("USR_DT"), HasSubstr("OTHER_DATA")));
    EXPECT_EQ(TextOf(SaveFile::User), old);
    EXPECT_THAT(TextOf(SaveFile::Transform), HasSubstr(R"("currentWorldID":3)"));

    Unblock(SaveFile::User);
    Unblock(SaveFile::Other);
    // The failed write must leave the Other record marked as changed. Otherwise this save would
    // skip it and `tutMove` would be lost at the restart.
    Saves().SaveDataRuntime();
    RestartGame();
    EXPECT_EQ(UserData().userName, "Ada");
    EXPECT_FALSE(OtherData().tutMove);
}

TEST_F(DataRuntimeManagerTest, TheSaveAfterABattleWritesOneFileAFrameAndStartsOver) {
    OtherData().firstBattle = false;
    Saves().CoSaveDataRuntime();
    Step(2);
    EXPECT_EQ(FilesOnDisk(), "11000000");

    // The first run is two files in. If it went on instead of starting over, the next frame would
    // write the third file and not the first.
    std::filesystem::remove_all(DataPersistentDirectoryPath());
    Saves().CoSaveDataRuntime();
    Step();
    EXPECT_EQ(FilesOnDisk(), "10000000");
    // Seven frames write seven files: the seventh in the row is left out and the Other file comes
    // last.
    Step(6);
    EXPECT_EQ(FilesOnDisk(), "11111101");
}

TEST_F(DataRuntimeManagerTest, ClearingDeletesFilesAndRecords) {
    UserData().userName = "Ada";
    UserOfferData().HasRateGame = true;
    Saves().SaveDataRuntime();
    Saves().CoClearDataRuntime();
    // Clearing over several frames spares the seventh file, which ClearDataRuntime then deletes as
    // well.
    Step(7);
    EXPECT_EQ(FilesOnDisk(), "00000010");
    EXPECT_EQ(UserData().userName, "");
    Saves().ClearDataRuntime();
    EXPECT_EQ(FilesOnDisk(), "00000000");
    EXPECT_FALSE(UserOfferData().HasRateGame);
}

TEST_F(DataRuntimeManagerTest, NothingIsTouchedWithoutTheTables) {
    const std::string saved = R"({"unlockedMonsters": [{"id": 2}]})";
    Put(SaveFile::User, saved);
    KillGame();
    // Placed without Init, so the tables are not loaded when the saves are asked to start.
    Place<DataConfigManager>();
    EXPECT_THAT([] { Place<DataRuntimeManager>().Init(); }, FailsWith("tables"));
    // Neither way of saving may write now, or empty records would replace the player's file.
    Saves().OnFocus(false);
    Saves().CoSaveDataRuntime();
    Step(8);
    EXPECT_EQ(FilesOnDisk(), "10000000");
    EXPECT_EQ(TextOf(SaveFile::User), saved);
}

// Near a million a float moves in steps of 0.0625, so adding a frame of 1/60 second directly to it
// would be rounded away. The second run, at time scale 0, must add nothing.
TEST_F(DataRuntimeManagerTest, PlaytimeFollowsGameTimeEvenAfterWeeksOfPlay) {
    UserData().playtime = 1e6f;
    RunFor(2);
    Time::SetScale(0);
    RunFor(2);
    EXPECT_NEAR(UserData().playtime, 1e6f + 2, 0.1f);
}

TEST_F(DataRuntimeManagerTest, VerificationDropsUnknownIdsAndLeavesThePlayerPlayable) {
    Put(SaveFile::User,
        R"({"unlockedMonsters": [{"id": 2, "level": 1}, {"id": 999, "level": 9}, {"id": 10, "level": 5}],
        "bag": {"monsterDex": [{"id": 999}, {"id": 2}], "badges": [99, 0, -1],
                "itemDatas": [{"id": 999, "count": 1}, {"id": 70, "count": 2}],
                "equipmentDatas": [{"id": 999, "haveExpired": true}, {"id": 3}]}})");
    RestartGame();
    // Each entry reads id_level, with the higher level first, so 10 comes before 2 although it was
    // saved after it.
    EXPECT_EQ(UserData().GetAllMonsterStr(), "10_5,2_1");
    EXPECT_EQ(UserData().currentSkinID, -1);
    EXPECT_FALSE(BagData().HasMonsterDex(999) || BagData().GetItem(999) || BagData().GetEquipment(999));
    EXPECT_TRUE(BagData().HasMonsterDex(2) && BagData().GetItem(70) && BagData().GetEquipment(3));
    EXPECT_THAT(BagData().badges, ElementsAre(0));
    EXPECT_TRUE(BagData().TimedEquipment().empty());

    Put(SaveFile::User, R"({"hasInit": true, "firstMonsterFollow": 10, "currentSkinID": 999, "defaultSkinID": 6,
        "unlockedMonsters": [{"id": 999, "level": 9}]})");
    // The only monster is unknown, so an initialised player gets the starter back at level 0, and
    // the skin falls back to the default.
    RestartGame();
    EXPECT_EQ(UserData().currentSkinID, 6);
    EXPECT_EQ(UserData().GetAllMonsterStr(), "10_0");
}

TEST_F(DataRuntimeManagerTest, VerificationRepairsValuesThatNoBodyOrBattleCouldUse) {
    // The rod, id 0, is what a missing `defaultSkinID` reads as.
    Put(SaveFile::User, R"({"hasInit": true, "currentColorID": 99, "currentHatID": 999, "currentRodID": 999,
        "currentVehicleID": 1, "unlockedMonsters": [{"id": 2, "level": 5000}, {"id": 10, "level": -4}]})");
    RestartGame();
    const UserDataRuntime& user = UserData();
    EXPECT_EQ(std::tuple(user.currentSkinID, user.defaultSkinID, user.currentColorID), std::tuple(6, 6, 0));
    // An unknown hat or rod is taken off as -1, while the valid vehicle stays on.
    EXPECT_EQ(std::tuple(user.currentHatID, user.currentRodID, user.currentVehicleID), std::tuple(-1, -1, 1));
    // Levels are brought into the range 0 to 299: 5000 becomes 299 and -4 becomes 0.
    EXPECT_EQ(user.GetAllMonsterStr(), "2_299,10_0");
}

}  // namespace
}  // namespace vx
