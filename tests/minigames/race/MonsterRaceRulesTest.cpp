/*
 * Checks the parts of the race that need no scene: the level file format, which element defeats
 * which, the prizes, and the places at the finish. Everything is built inside each test and handed
 * over directly, so a failure points at a rule and not at loading or timing. Places are given in
 * two steps, first by crossing the line and then by completing those still open when the race
 * ends.
 */
#include <gtest/gtest.h>

#include "base/Compression.h"
#include "base/Error.h"
#include "minigames/race/ElementalSO.h"
#include "minigames/race/LevelRaceData.h"
#include "minigames/race/MonsterRaceRewards.h"
#include "minigames/race/RacePlacings.h"

namespace vx {
namespace {

TEST(MonsterRaceRulesTest, ALevelFileIsZlibOverJsonWithEnumsAsNumbersAndVectorsAsObjects) {
    const std::string text = R"({"mapRaceType": 2, "aiSwitchTimeInterval": {"x": 0.5, "y": 1.5},
        "monsterRaces": [1, 0, 3],
        "moduleMonsterDatas": [{"key": "rock", "localPosition": {"x": 0, "y": 0, "z": 4},
                                "localEulerAngles": {"x": 0, "y": 90, "z": 0}, "localScale": {"x": 1, "y": 1, "z": 1}}],
        "moduleRaceDatas": [{"key": "pool"}, {"key": "cliff"}]})";
    const LevelRaceData level = LevelRaceData::Read(Deflate(text));
    // Enum numbers count from 0, so 2 is the third map.
    EXPECT_EQ(level.mapRaceType, MapRaceType::Map3);
    EXPECT_EQ(level.aiSwitchTimeInterval, Vec2(0.5f, 1.5f));
    EXPECT_EQ(level.monsterRaces, (std::vector<int>{1, 0, 3}));
    ASSERT_EQ(level.moduleMonsterDatas.size(), 1u);
    EXPECT_EQ(level.moduleMonsterDatas[0].localPosition, Vec3(0, 0, 4));
    EXPECT_EQ(level.moduleMonsterDatas[0].localEulerAngles.y, 90);
    // These two modules give only a key, so the position, angles and scale may be left out.
    ASSERT_EQ(level.moduleRaceDatas.size(), 2u);
    EXPECT_EQ(level.moduleRaceDatas[1].key, "cliff");

    // Writing and reading back must keep the data, since Write has to produce the same compressed
    // form that Read expects.
    const LevelRaceData again = LevelRaceData::Read(LevelRaceData::Write(level));
    EXPECT_EQ(again.monsterRaces, level.monsterRaces);
    EXPECT_EQ(again.moduleRaceDatas[0].key, "pool");
}

TEST(MonsterRaceRulesTest, AnUnreadableLevelFileIsAnError) {
    // Each text fails for a different reason: the first is valid JSON but not compressed, the
    // second is compressed but cut off, and the third is complete but names a key that is not the
    // level's.
    for (const std::string& bytes : {std::string("{\"monsterRaces\": [0]}"), Deflate("{\"monsterRaces\": [0"),
                                     Deflate(R"({"monsterRace": [0]})")}) {
        EXPECT_THROW(LevelRaceData::Read(bytes), Error) << bytes;
    }
}

TEST(MonsterRaceRulesTest, AnElementDefeatsExactlyWhatItListsAndNeverNoElement) {
    auto fire = std::make_shared<ElementalSO>();
    auto grass = std::make_shared<ElementalSO>();
    auto water = std::make_shared<ElementalSO>();
    // The relation goes one way and is not passed on: water lists fire and fire lists grass, but
    // neither grass nor fire gains anything in return.
    fire->defeatElementList = {Asset<ElementalSO>(grass)};
    water->defeatElementList = {Asset<ElementalSO>(fire)};
    // Its content equals that of grass, with an empty list, so only comparing by identity tells
    // the two apart.
    const auto lookalike = std::make_shared<ElementalSO>();

    EXPECT_TRUE(fire->IsDefeatElement(grass.get()));
    EXPECT_FALSE(grass->IsDefeatElement(fire.get()));
    EXPECT_FALSE(fire->IsDefeatElement(water.get()));
    EXPECT_FALSE(fire->IsDefeatElement(fire.get()));
    EXPECT_FALSE(fire->IsDefeatElement(lookalike.get()));
    EXPECT_FALSE(fire->IsDefeatElement(nullptr));
}

TEST(MonsterRaceRulesTest, TheTracksWonChooseTheCurrencyAndTheRowAndThePlaceChoosesThePrize) {
    struct Case {
        int level, place;
        RaceRewardCurrency currency;
        int prize;
    };
    // Multiples of 5 pay diamonds; of the rest, odd levels pay coins and even ones food. First
    // place in coins grows from 30 at level 1 to 40 at 21 and 150 at 151. Place 0, not placed, and
    // level 0, no track won, are both worth 0.
    const std::vector<Case> cases{
        {1, 1, RaceRewardCurrency::Coin, 30},    {5, 2, RaceRewardCurrency::Diamond, 4},
        {26, 3, RaceRewardCurrency::Food, 40},   {20, 1, RaceRewardCurrency::Diamond, 6},
        {21, 1, RaceRewardCurrency::Coin, 40},   {150, 2, RaceRewardCurrency::Diamond, 20},
        {151, 1, RaceRewardCurrency::Coin, 150}, {500, 1, RaceRewardCurrency::Diamond, 35},
        {2, 0, RaceRewardCurrency::Food, 0},     {0, 1, RaceRewardCurrency::Diamond, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonsterRaceRewards::CurrencyOf(c.level), c.currency) << c.level;
        EXPECT_EQ(MonsterRaceRewards::RewardOf(c.level).ForPlace(c.place), c.prize) << c.level << " " << c.place;
    }
}

TEST(MonsterRaceRulesTest, PlacesGoInTheOrderOfCrossingAndAreKeptWhenAFinishComesAgain) {
    RacePlacings places;
    places.FinishEnemy2();
    places.FinishPlayer();
    // A repeated crossing must neither move the racer nor use up a place: opponent 1, the third to
    // arrive, still gets 3.
    places.FinishEnemy2();
    places.FinishPlayer();
    places.FinishEnemy1();
    EXPECT_EQ(places.enemy2, 1);
    EXPECT_EQ(places.player, 2);
    EXPECT_EQ(places.enemy1, 3);
}

TEST(MonsterRaceRulesTest, TheEndOfTheRaceCompletesThePlacesByWhoIsAhead) {
    // Places are written as player, opponent 1, opponent 2, with 0 for not placed yet. The larger
    // z is further along the track.
    struct Case {
        const char* name;
        RacePlacings before;
        float enemy1Z, enemy2Z;
        RacePlacings after;
    };
    const std::vector<Case> cases{
        {"player first, opponent 2 ahead", {1, 0, 0}, 10, 20, {1, 3, 2}},
        {"player first, level opponents", {1, 0, 0}, 15, 15, {1, 2, 3}},
        {"player second", {2, 1, 0}, 0, 50, {2, 1, 3}},
        {"player out, none placed", {0, 0, 0}, 5, 30, {3, 2, 1}},
        {"player out, level opponents", {0, 0, 0}, 8, 8, {3, 1, 2}},
        {"player out, one placed", {0, 0, 1}, 90, 0, {3, 2, 1}},
        {"player out after both", {0, 2, 1}, 0, 0, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        RacePlacings places = c.before;
        // Places already held stay, and a player without one comes last. With nobody placed and z
        // of 5 and 30, opponent 2 gets 1, opponent 1 gets 2 and the player 3. Level opponents go
        // in the order 1, 2. If one opponent has already crossed, the distance no longer matters:
        // the other takes 2.
        places.Complete(c.enemy1Z, c.enemy2Z);
        EXPECT_EQ(places.player, c.after.player) << c.name;
        EXPECT_EQ(places.enemy1, c.after.enemy1) << c.name;
        EXPECT_EQ(places.enemy2, c.after.enemy2) << c.name;
    }
}

}  // namespace
}  // namespace vx
