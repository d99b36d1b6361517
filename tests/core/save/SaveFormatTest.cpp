/*
 * Checks the save format from both sides: what is written for full records, and what is made of
 * files that are incomplete, out of range or damaged. Most tests put JSON into a save file, call
 * RestartGame so that it is read as at a real start, and then look at the records. On disk a file
 * is compressed JSON, so tests that care about the bytes use Deflate and Inflate themselves. Bad
 * values are replaced one by one, but a file that can't be read as a whole gives up its entire
 * record and is kept under another name.
 */
#include "core/save/SaveTest.h"
#include "core/save/SimpleDataSave.h"
#include "engine/math/Random.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SaveFormatTest = SaveTest;

/// Every member of every record, in file order and with values that tell neighbours apart.
const std::pair<const char*, const char*> FULL_FILES[] = {
    {"USR_DT.vrx", R"({"uniqueMonsterCode": 22, "hasInit": true, "userName": "Zoë \"Z\"", "coin": 1, "food": 2,
        "diamond": 3, "currentMonsterFollow": 21, "isMale": true, "firstMonsterFollow": 10, "foodIn": 4, "foodOut": -5,
        "coinIn": 6, "coinOut": -7, "diamondIn": 8, "diamondOut": -9, "canSurfing": true, "canBreaking": false,
        "canTeleporting": true, "canFishing": false, "currentColorID": 2, "currentHatID": 50, "currentSkinID": 4,
        "currentRodID": 0, "currentVehicleID": 1, "defaultSkinID": 3, "lastTimeUserEnterGame": "-8584975236854775808",
        "playtime": 12.5,
        "userQuest": {"listMainQuestDataCompleteRuntime": [{"questId": 1, "questStep": {"questStepID": 2,
            "questStepProgress": 3, "questStepDigits": [true, false], "questStepCurrentDigits": 4},
            "isCompleted": true, "questType": 0}], "currentMainQuestID": 1},
        "unlockedMonsters": [{"id": 10, "level": 3, "uniqueID": 21, "progress": 4}],
        "bag": {"monsterDex": [{"id": 10, "levels": [1, 0]}], "badges": [1], "equipments": [],
            "itemDatas": [{"id": 70, "count": 5}],
            "equipmentDatas": [{"id": 1, "haveExpired": true, "expiredDate": "638396640000000000"}]},
        "currentFoodPackID": 2, "upgradeMonsterAdsCounter": 3, "hasBuyAppleSale": true,
        "xmasEventData": {"hasClaimedDiceToday": true, "dailyDiceClaimed": false, "catchVornixCompleted": true,
            "upgradeVornixCompleted": false, "winTrainerBattleCompleted": true, "winRPSCompleted": false,
            "winSortCompleted": true, "catchVornixClaimed": false, "upgradeVornixClaimed": true,
            "winTrainerBattleClaimed": false, "winRPSClaimed": true, "winSortClaimed": false, "level": 1,
            "totalRoundCount": 2, "roundCount": 3, "currentBlock": 4, "achievementClaimed": [5]}})"},
    {"WRL_DT.vrx", R"({"listMapDataRuntime": [{"id": 1, "completeIntroMap": true, "listNpcDataRuntime": [],
        "listCollectableBallDataRuntime": [{"id": 2, "isCollected": true}],
        "listCollectableChestDataRuntime": [{"id": 3, "isCollected": false}],
        "listBreakableWallDataRuntime": [{"id": 4, "isBreak": true}],
        "listBreakableChestDataRuntime": [{"id": 5, "isBreak": true, "hasClaimReward": false}],
        "listTeleportWaypointDataRuntimes": [{"id": 6, "isActive": true}],
        "listFishingAreaDataRuntime": [{"dataRuntime": {"id": 7, "fighted": true, "timer": 0.1, "giftClaimed": false,
            "fightCount": 2, "winCount": 1, "respawnTime": "", "canPass": true, "isVisible": false, "hasInit": true}}],
        "listIndoorDataRuntime": [{"id": 8, "layer": 1, "unlockInElevator": false, "appearInElevator": true,
            "listNpcDataRuntime": [], "listCollectableBallDataRuntime": [], "listCollectableChestDataRuntime": [],
            "listBreakableWallDataRuntime": [], "listBreakableChestDataRuntime": [],
            "listUnlockableDoorDataRuntime": [{"id": 9, "isUnlock": true}]}]}]})"},
    {"TF_DT.vrx", R"({"worldPos": {"x": 1.5, "y": -5.0, "z": 3.0}, "indoorPos": {"x": 4.0, "y": 5.0, "z": 6.0},
        "isSurfing": true, "currentWorldID": 1, "currentIndoorID": 2, "currentIndoorLayer": 3})"},
    {"MINIGAME_DATA.vrx", R"({"diggingDataRuntime": {"diggingSiteDatas": [{"rewardID": 70, "diggingSiteState": 2,
            "bagAssetType": 5, "ammount": 3, "doneDiggingTime": "5"}], "diggingTime": 1, "hasPlayed": true},
        "monsterRaceDataRuntime": {"level": 2, "hasPlayed": true,
            "participate": {"timeSetParticipateFree": "1", "timeCanParticipateFree": "2", "freeLeftCount": 3}},
        "rpsDataRuntime": {"winCount": 4, "firstTimeInDay": true, "hasPlayed": false},
        "sortGameDataRuntime": {"level": 5, "hasPlayed": false,
            "participate": {"timeSetParticipateFree": "", "timeCanParticipateFree": "", "freeLeftCount": 6}}})"},
    {"DL_DATA.vrx",
     R"({"dailyRewardDataRuntime": {"reciveCount": 3, "hasClaimedRewardToday": true}, "dailyQuestDataRuntime": {}})"},
    {"ACHIV_DATA.vrx", R"({"listAchievementCompletionData": [{"id": 1, "completion": 2, "reciveReward": 3}]})"},
    {"OFFER_DT.vrx", R"({"userType": 1, "totalRewardCount": 2, "dailyRewardCount": 3, "moneySpent": 4.99,
        "HasRateGame": true,
        "checkpointsPassed": [true, false, false, false, false, false, false, false, false, false, true]})"},
    {"OTHER_DATA.vrx", R"({"tutBattle": false, "tutCatch": true, "tutEgg": 2, "tutSkill": false, "tutSuperCrit": true,
        "tutSwap": false, "tutTarget": true, "firstBattle": false, "tutEvo": true, "tutMove": false,
        "tutSpeedUpGame": true, "showAchievementBtn": true, "showDailyBtn": false, "showShopIAPBtn": true,
        "showJourneyBtn": false, "showUpgradeBtn": true, "showBagBtn": false, "showMapBtn": true,
        "notifyMonsterDex": false, "notifyDaily": true, "notifyAchievement": false, "notifyUpgrade": true,
        "notifyQuest": false, "notifyMap": true})"},
};

TEST_F(SaveFormatTest, EveryFileOfAnotherWriterIsWrittenBackMemberForMember) {
    const Path folder = platform->dataFolder / "DT";
    for (const auto& [name, json] : FULL_FILES) WriteFile(folder / name, Deflate(json));
    RestartGame();
    // Each pair is what came in and what went out, for food, coins and diamonds in turn. Since all
    // the numbers differ, swapped members would show.
    EXPECT_EQ(UserData().GetResourceEventStr(), "4_-5,6_-7,8_-9");
    EXPECT_EQ(BagData().TimedEquipment().Count(), 1);

    // With the old files gone, whatever is compared below must come from this save.
    std::filesystem::remove_all(folder);
    // The Other file is skipped while unchanged, so the test has to touch it. The value is the one
    // the file already held, so the comparison still fits.
    OtherData().tutEgg = 2;
    Saves().SaveDataRuntime();
    // Parsing and dumping the expected text removes its line breaks and spaces, so only the
    // content is compared.
    for (const auto& [name, json] : FULL_FILES) EXPECT_EQ(Inflate(ReadFile(folder / name)), Json::Parse(json).Dump());
}

TEST_F(SaveFormatTest, MissingUnknownAndNullMembersAreHarmless) {
    Put(SaveFile::User, R"({"coin": 7, "later": [1], "userQuest": null, "lastTimeUserEnterGame": "soon",
        "unlockedMonsters": [null, {"id": 2}], "bag": {"itemDatas": [null], "equipmentDatas": [null], "monsterDex": [null]}})");
    Put(SaveFile::World, R"({"listMapDataRuntime": [null, {"listNpcDataRuntime": [null, {"id": 3}],
        "listFishingAreaDataRuntime": [null, {"dataRuntime": null}], "listIndoorDataRuntime": [null]}]})");
    Put(SaveFile::Minigame, R"({"sortGameDataRuntime": {}, "diggingDataRuntime": {"diggingSiteDatas": [null, {}]}})");
    Put(SaveFile::Offer, R"({"checkpointsPassed": [true]})");
    Put(SaveFile::Transform, R"({"worldPos": {"x": 1, "y": -5.01}, "indoorPos": {"x": 2}})");
    RestartGame();

    EXPECT_EQ(UserData().Coin(), 7);
    EXPECT_EQ(UserData().currentSkinID, -1);
    // A date that can't be read becomes the default one and doesn't spoil the coins beside it.
    EXPECT_EQ(UserData().lastTimeUserEnterGame, DateTime());
    // The null entry is dropped, and the monster without a level starts at 0.
    EXPECT_EQ(UserData().GetAllMonsterStr(), "2_0");
    EXPECT_TRUE(BagData().itemDatas.empty());
    // The map in the file has no id and is therefore found as 0.
    const auto map = WorldData().GetMapDataRuntime(0);
    // A record that names only its id keeps the defaults of its other members, here being visible.
    EXPECT_TRUE(map->GetNPCDataRuntime(3)->isVisible);
    // The area saved without its inner record must not get in the way when a new one is asked for.
    EXPECT_EQ(map->GetFishingAreaDataRuntime(5)->dataRuntime->id, 5);
    EXPECT_EQ(map->GetIndoorDataRuntime(1, 2)->layer, 2);
    EXPECT_EQ(MinigameData().sortGameDataRuntime.level, 1);
    // A null digging site still counts, unlike null monsters and items, which are dropped.
    EXPECT_EQ(MinigameData().diggingDataRuntime.diggingSiteDatas.size(), 2u);
    // A list with one checkpoint is filled up to the full eleven.
    EXPECT_EQ(UserOfferData().checkpointsPassed.size(), 11u);
    // The missing z alone would do no harm, but a y of -5.01 lies below the limit. The full files
    // above hold -5.0, which is kept.
    EXPECT_EQ(TransformData().worldPos, Vec3(0));
    // Missing coordinates read as 0, and the one given is kept.
    EXPECT_EQ(TransformData().indoorPos, Vec3(2, 0, 0));
}

// Sideways, upwards and downwards each have a limit, and breaking one of them is enough. The whole
// position then goes back to zero and isn't moved to the nearest edge: 5000, 0, 5 does not keep
// its z of 5.
TEST_F(SaveFormatTest, APositionFarOutsideEveryWorldIsForgottenAsOneThatFell) {
    // The outermost cells of a world repeat as far as the camera sees, with no ground beneath them.
    for (const auto& [saved, kept] : {std::pair(Vec3(60, 2, 90), Vec3(60, 2, 90)),
                                      {Vec3(5000, 0, 5), Vec3(0)},
                                      {Vec3(5, 0, -1e30f), Vec3(0)},
                                      {Vec3(5, 1e9f, 5), Vec3(0)},
                                      {Vec3(5, -6, 5), Vec3(0)}}) {
        // Doubled braces are how fmt writes a single literal one.
        Put(SaveFile::Transform,
            fmt::format(R"({{"worldPos": {{"x": {}, "y": {}, "z": {}}}}})", saved.x, saved.y, saved.z));
        RestartGame();
        EXPECT_EQ(TransformData().worldPos, kept) << saved.x << ", " << saved.y << ", " << saved.z;
    }
}

TEST_F(SaveFormatTest, ACurrentQuestBelowTheFirstGoesOnAfterTheLastCompletedOne) {
    // With nothing completed the quest is 0. A completed quest 0 leads to 1. In the last case
    // quest 2 is listed but not completed, so it doesn't count and the player goes on at 2, not 3.
    for (const auto& [completed, current] : {std::pair("", 0),
                                             {R"({"questId": 0, "isCompleted": true})", 1},
                                             {R"({"questId": 1, "isCompleted": true}, {"questId": 2})", 2}}) {
        Put(SaveFile::User, fmt::format(R"({{"hasInit": true, "userQuest": {{"currentMainQuestID": -7,
            "listMainQuestDataCompleteRuntime": [{}]}}}})",
                                        completed));
        RestartGame();
        EXPECT_EQ(UserData().CurrentMainQuestID(), current) << completed;
    }
}

TEST_F(SaveFormatTest, ADamagedFileIsKeptAsideAndCostsOnlyItsOwnRecord) {
    // Becomes a list of 100,001 empty records, about 300 KB of well-formed JSON, so only their
    // number can make it unacceptable.
    std::string noise, crowd = R"({"unlockedMonsters": [{})";
    for (int i = 0; i < 999; ++i) noise += static_cast<char>(Random::Shared().Range(0, 256));
    for (int i = 0; i < 100'000; ++i) crowd += ",{}";
    // A valid file, from which one case cuts the last three bytes.
    const std::string whole = Deflate(R"({"coin": 5})");
    // The cases fail at different depths: in the compression, in the JSON and in the shape of the
    // record. Where a good `coin` comes before the fault, the 5 must not survive, as half a record
    // would be worse than none. The large number doesn't fit a 32-bit integer, the nested brackets
    // could exhaust the stack of a recursive parser, and the bomb is valid JSON followed by 20 MiB
    // of spaces.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() - 3)},
        {"noise", noise},
        {"not compressed", R"({"coin": 5})"},
        {"not JSON", Deflate(R"({"coin": 5)")},
        {"null", Deflate("null")},
        {"a list", Deflate("[]")},
        {"wrong type after a good member", Deflate(R"({"coin": 5, "food": "much"})")},
        {"wrong nested shape", Deflate(R"({"coin": 5, "bag": {"itemDatas": {}}})")},
        {"number too large", Deflate(R"({"coin": 99999999999})")},
        {"endless nesting", Deflate(std::string(100'000, '['))},
        {"bomb", Deflate(R"({"coin": 5})" + std::string(20 << 20, ' '))},
        {"bomb of records", Deflate(crowd + "]}")},
    };
    // A healthy neighbour, which has to come through every round with its world 2 intact.
    Put(SaveFile::Transform, R"({"currentWorldID": 2})");
    int count = 0;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteFile(PathOf(SaveFile::User), bytes);
        RestartGame();
        // One error for each start, so the other files must load without complaint.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("USR_DT.vrx is damaged")));
        EXPECT_EQ(UserData().Coin(), 0);
        EXPECT_EQ(TransformData().currentWorldID, 2);
        // Writes a new User file under the usual name, which must not touch the copy set aside.
        Saves().SaveDataRuntime();
        // The first copy has no number and later ones count from 2: `.damaged`, `.damaged2`, up to
        // `.damaged13`. No round may overwrite the copy of an earlier one.
        const std::string number = ++count == 1 ? "" : std::to_string(count);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the raw bytes.
        EXPECT_TRUE(ReadFile(PathOf(SaveFile::User) += ".damaged" + number) == bytes);
    }
}

TEST_F(SaveFormatTest, ListsTravelInAWrapperAndFailuresAreReported) {
    // Even an empty list is written inside an object with the member `Items`.
    EXPECT_EQ(JsonHelper::ToJsonArray(std::vector<int>()), R"({"Items":[]})");
    const Path folder = temp.path / "new" / "folder";
    // Neither folder exists yet, so saving has to create both.
    ASSERT_TRUE(SimpleDataSave::SaveArrayData(std::vector{1, 2}, "list", folder));
    EXPECT_EQ(SimpleDataSave::LoadArrayData<int>(folder / "list"), std::vector({1, 2}));

    // `list` is a file by now, so no folder can be made beneath it and the save has to fail.
    EXPECT_FALSE(SimpleDataSave::SaveData(UserOffer(), "offer", folder / "list" / "below a file"));
    // The name belongs to a folder that still holds `list`, and it must not be deleted as if it
    // were a save.
    EXPECT_FALSE(SimpleDataSave::DeleteData("folder", temp.path / "new"));
    EXPECT_EQ(TakeErrors().size(), 2u);

    EXPECT_TRUE(SimpleDataSave::DeleteData("list", folder));
    // Deleting what is already gone counts as success, so callers need not check first.
    EXPECT_TRUE(SimpleDataSave::DeleteData("list", folder));
    EXPECT_FALSE(SimpleDataSave::LoadArrayData<int>(folder / "list"));
}

}  // namespace
}  // namespace vx
