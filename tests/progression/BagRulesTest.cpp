/*
 * Checks the bag's arithmetic and its shipped data without opening the bag. The plain tests feed
 * tables of inputs to free functions: grid size, fragment to egg, time left and scroll position.
 * The fixture tests then parse a small card layout to see a bad one refused, roll hatches from an
 * egg built in the test, and walk the real asset and monster tables. That last walk ties the id
 * ranges in the rules to the data, so a change to either side shows up here.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "core/GameTest.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/ItemAssetSO.h"
#include "core/data/MonsterDataConfig.h"
#include "engine/math/Random.h"
#include "progression/bag/BagRules.h"
#include "progression/bag/BagScreen.h"
#include "progression/bag/EggController.h"

namespace vx {
namespace {

using namespace BagRules;

TEST(BagRulesTest, AGridIsWholeRowsOfFourWithAtLeastOneEmptyCard) {
    // The cases fit (entries / 4 + 1) * 4 with a floor of 12. Eleven entries leave one empty card
    // in three rows, while 12 would fill them exactly and so get a fourth row, 16 cards.
    const std::vector<std::pair<int, int>> cases{{0, 12}, {4, 12}, {11, 12}, {12, 16}, {15, 16}, {16, 20}, {33, 36}};
    for (const auto& [entries, cards] : cases) EXPECT_EQ(GridSize(entries), cards) << entries;
}

TEST(BagRulesTest, OnlyTheNineFragmentsMergeEachIntoTheEggFortyLower) {
    // The last three cases sit outside the fragment range: one below it, one above it, and 147,
    // which is itself an egg. All of them give -1 instead of an id shifted by forty.
    const std::vector<std::pair<int, int>> cases{{180, 140}, {184, 144}, {188, 148}, {179, -1}, {189, -1}, {147, -1}};
    for (const auto& [item, egg] : cases) EXPECT_EQ(EggOfFragment(item), egg) << item;
}

TEST(BagRulesTest, ATimedPieceShowsWhatItHasLeftAndNeverLessThanNothing) {
    const DateTime now = DateTime::FromUnixTime(TimeSpan::FromDays(20'000));
    // Leading units that are zero are dropped, but the smaller ones stay, so three hours read "3h
    // 0m ". Each unit ends in a space, the last one too. An end ten minutes in the past is held at
    // zero.
    const std::vector<std::pair<TimeSpan, std::string>> cases{
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5), "1d 2h 5m "},
        {TimeSpan::FromHours(3), "3h 0m "},
        {TimeSpan::FromMinutes(59), "59m "},
        {-TimeSpan::FromMinutes(10), "0m "},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(TimeLeftText(now + left, now), text);
}

TEST(BagRulesTest, TheTutorialScrollsACardIntoViewWithinTheEnds) {
    // With a range of 1000 the cases fit 1 + (y + 70) / 1000, held between 0 and 1. For y = -570
    // that is 1 - 0.5 = 0.5; y = 0 would give 1.07 and is cut to 1.
    const std::vector<std::pair<float, float>> cases{{-70 - 1000, 0}, {-570, 0.5f}, {0, 1}, {-3000, 0}};
    for (const auto& [y, position] : cases) {
        EXPECT_FLOAT_EQ(BagScreen::CalculateNormalizedPosition(1000, y), position) << y;
    }
}

using BagContentTest = GameTest;

TEST_F(BagContentTest, ACardsCountAndTimeLeftEachNeedAHolderOfTheirOwn) {
    const auto card = [](std::string_view count, std::string_view expiry) {
        // Doubled braces are fmt's escape for a literal one, so only the two {} take the label
        // paths. Count/Text and Expiry/Text each have a parent of their own; Loose lies directly
        // under Card beside the icon and name, and Also shares Expiry with the other text.
        return fmt::format(
            R"({{"RectTransform": {{}}, "Button": {{}},
                "BagCardItemPanel": {{"countText": "{}", "icon": "Card/Icon", "card": "Card", "nameTxt": "Card/Name",
                                     "expiredTxt": "{}", "btn": "."}},
                "children": [{{"name": "Card", "RectTransform": {{}}, "children": [
                  {{"name": "Icon", "RectTransform": {{}}, "Image": {{}}}}, {{"name": "Name", "RectTransform": {{}}, "Label": {{}}}},
                  {{"name": "Loose", "RectTransform": {{}}, "Label": {{}}}},
                  {{"name": "Count", "RectTransform": {{}}, "children": [{{"name": "Text", "RectTransform": {{}}, "Label": {{}}}}]}},
                  {{"name": "Expiry", "RectTransform": {{}}, "children": [
                    {{"name": "Text", "RectTransform": {{}}, "Label": {{}}}}, {{"name": "Also", "RectTransform": {{}}, "Label": {{}}}}]}}]}}]}})",
            count, expiry);
    };
    EXPECT_NO_THROW(ObjectTree::Parse(Json::Parse(card("Card/Count/Text", "Card/Expiry/Text")), true));
    for (const auto& [count, expiry] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"Card/Loose", "Card/Expiry/Text"}, {"Card/Expiry/Also", "Card/Expiry/Text"}}) {
        EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(card(count, expiry)), true); },
                    FailsWith("each needs a parent of its own"))
            << count;
    }
}

using EggTest = GameTest;

TEST_F(EggTest, AHatchDrawsEverySpeciesOfTheEggWithinItsLevels) {
    EggController& egg = Place<EggController>();
    egg.monsterIds = {7, 8, 9};
    egg.levelMin = 5;
    egg.levelMax = 8;
    // The fixed seed makes the draws repeatable, and 300 of them leave practically no chance of
    // missing one of three values.
    Random random(3);
    std::set<int> species;
    std::set<int> levels;
    for (int draw = 0; draw < 300; ++draw) {
        const Hatch hatch = RollHatch(egg, random);
        species.insert(hatch.species);
        levels.insert(hatch.level);
    }
    EXPECT_EQ(species, (std::set<int>{7, 8, 9}));
    // The upper level is exclusive: 5 to 8 yields 5, 6 and 7. Equal bounds are the exception and
    // give that level itself.
    EXPECT_EQ(levels, (std::set<int>{5, 6, 7}));

    egg.levelMax = egg.levelMin;
    EXPECT_EQ(RollHatch(egg, random).level, 5);
    egg.monsterIds.clear();
    // An egg without species still returns a hatch, marked by species -1, so callers have to check
    // for it.
    EXPECT_EQ(RollHatch(egg, random).species, -1);
}

TEST_F(EggTest, EveryEggHatchesKnownSpeciesOfItsElementAndEveryFragmentHasItsEgg) {
    const AssetsSO& assets = *AssetsSO::Instance();
    const DataConfigManager& tables = *DataConfigManager::Instance();
    // Three eggs of each element, from the commonest up.
    constexpr int GRASS = 0, FIRE = 1, WATER = 2;
    const std::map<int, int> elements{{140, GRASS}, {141, GRASS}, {142, GRASS}, {143, WATER}, {144, WATER},
                                      {145, WATER}, {146, FIRE},  {147, FIRE},  {148, FIRE}};
    for (const auto& [id, element] : elements) {
        ASSERT_TRUE(assets.IsEggItem(id)) << id;
        // The component is read from the prefab's prototype, so no egg has to be placed in the
        // scene. The null check must stay an ASSERT, because the lines after it dereference the
        // pointer.
        const EggController* egg = assets.GetItemAsset(id).prefab.Prototype().Get<EggController>();
        ASSERT_NE(egg, nullptr) << id;
        EXPECT_FALSE(egg->monsterIds.empty()) << id;
        EXPECT_LE(egg->levelMax, EggController::LEVEL_LIMIT) << id;
        for (const int species : egg->monsterIds) {
            // Asserted first, so that the type is asked only for a species the table knows.
            ASSERT_NE(tables.FindMonsterDataConfig(species), nullptr) << id << ": " << species;
            EXPECT_EQ(tables.GetMonsterType(species), element) << id << ": " << species;
        }
    }
    // Both ends belong to the range. Each fragment is followed through the merge rule to its egg,
    // which the assets must also know as an egg.
    for (int id = FIRST_FRAGMENT; id <= LAST_FRAGMENT; ++id) {
        ASSERT_TRUE(assets.IsEggSharpItem(id)) << id;
        const EggController* fragment = assets.GetItemAsset(id).prefab.Prototype().Get<EggController>();
        ASSERT_NE(fragment, nullptr) << id;
        EXPECT_EQ(fragment->fragmentRequired, EggController::DEFAULT_FRAGMENT_REQUIRED) << id;
        EXPECT_TRUE(assets.IsEggItem(EggOfFragment(id))) << id;
    }
}

}  // namespace
}  // namespace vx
