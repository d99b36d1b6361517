#include "bake/Rule.h"
#include "bake/tables/Species.h"
#include "bake/templates/Expander.h"
#include "engine/fields/Fields.h"
#include "support/EngineTest.h"

namespace vx::bake {
namespace {

constexpr std::string_view SPECIES = R"({"element": "Ice", "role": "plain", "adjust": {"attack": 10}, "growth": "plain",
    "passive": "calm", "skills": ["hit", "hit"], "mana": [2, 5], "stages": [{"name": "A", "description": "a"},
    {"name": "B", "description": "b"}, {"name": "C", "description": "c"}]})";
constexpr std::string_view RULES = R"({"attack": {"0": 100, "100": 200}, "health": 110, "food": 5, "coins": 9,
    "coinLevelEvery": 10, "roles": {"plain": {"attack": 100, "health": 100, "speed": 130, "crit": 100}},
    "growths": {"plain": {"evol1": [5, 10, 1], "evol2": [9, 10, 1]}}, "passives": {"calm": 40}, "skills": {"hit": 1}})";

Json Patched(std::string_view base, std::string_view patch) {
    Json json = Json::Parse(base);
    Merge(json, Json::Parse(patch));
    return json;
}

MonsterDataConfig Row(int id, std::string_view speciesPatch = "{}", std::string_view rulesPatch = "{}") {
    auto species = FromJson<Species>(Patched(SPECIES, speciesPatch));
    species.id = id;
    species.Validate();
    return FromJson<SpeciesRules>(Patched(RULES, rulesPatch)).Row(species);
}

class TableBakeTest : public testing::Test {
protected:
    void Put(const std::string& name, std::string_view text) const { WriteFile(_temp.path / "content" / name, text); }
    Json Baked(const std::string& name) const { return Json::Parse(ReadFile(_temp.path / "data" / name)); }

    void Bake(const std::string& source, std::string_view text) const {
        Put(source, text);
        const Folders folders{_temp.path, {_temp.path / "content"}, _temp.path / "data"};
        Job job(folders, source, source);
        std::ranges::find(Rules(), source, &Rule::suffix)->bake(job);
    }

private:
    TempFolder _temp;
};

TEST_F(TableBakeTest, ASpeciesGrowsAlongTheSharedCurves) {
    const MonsterDataConfig row = Row(30);
    EXPECT_EQ(row.type, "Ice");
    EXPECT_EQ(row.crits.size(), 300);
    EXPECT_EQ(row.atks[50], 165);
    EXPECT_EQ(row.speeds[0], 143);
    EXPECT_EQ(row.MaxProgress(7), 5);
    EXPECT_EQ(row.MaxProgress(8), 9) << "the step to level 10 as shown";
}

TEST_F(TableBakeTest, ASpeciesThatTheGameCouldNotPlayWithIsRefused) {
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {107, "{}", "{}", "reserved"},
        {2, "{}", "{}", "a starter's is fixed"},
        {22, "{}", "{}", "rarity"},
        {30, R"({"element": "ice"})", "{}", "element"},
        {30, R"({"mana": [0, 5]})", "{}", "mana"},
        {30, R"({"passive": "wild"})", "{}", "there is no passive wild"},
        {30, R"({"adjust": {"attack": -90}})", "{}", "attack is below 20"},
        {30, "{}", R"({"growths": {"plain": {"evol2": [5, 10, 1]}}})", "the gates must rise"},
        {30, "{}", R"({"growths": {"plain": {"evol1": [1, 10, 5]}}})", "the gates must rise"},
        {30, "{}", R"({"growths": {"plain": {"evol1": [5, 10, 0]}}})", "a free evolution"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Row(get<0>(entry), get<1>(entry), get<2>(entry)); }, FailsWith(get<3>(entry)));
    }
}

TEST_F(TableBakeTest, EnglishFillsTheGapsInTranslations) {
    const auto bake = [&] { Bake("texts/languages.json", R"(["en", "fr"])"); };
    Put("species/30.json", SPECIES);
    Put("texts/en/a.json", R"({"Hi": "Hello {0}"})");
    Put("texts/fr/a.json", R"({"Hi": "Salut {0}"})");
    bake();
    const Json rows = Baked("tables/dialog.bytes");
    EXPECT_EQ(rows.AsArray().at(0).Get("fr").AsText(), "Salut {0}");
    EXPECT_EQ(rows.AsArray().at(1).Get("fr").AsText(), "a@b@c");
    EXPECT_EQ(Baked("texts/Hi.asset").Get("ja").AsText(), "Hello {0}");

    Put("texts/fr/a.json", R"({"Hi": "Salut"})");
    EXPECT_THAT(bake, FailsWith("texts/fr/a.json: Hi: it takes other values"));
    Put("texts/fr/a.json", R"({"Ho": "Salut"})");
    EXPECT_THAT(bake, FailsWith("no English text"));
    Put("texts/en/b.json", R"({"Hi": "Hey"})");
    EXPECT_THAT(bake, FailsWith("texts/en/b.json: Hi: the key is used twice"));
}

TEST_F(TableBakeTest, AnAchievementThatCouldNotBeWonOrPaidIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "needs a tier"},
        {R"({"goal": 1, "reward": "Egg", "amount": 1})", "give eggs as Item"},
        {R"({"goal": 1, "level": 5, "reward": "Coin", "amount": 1})", "names a level"},
        {R"({"goal": 0, "reward": "Coin", "amount": 1})", "goals must rise"},
    };
    for (const auto& [tier, cause] : cases) {
        const std::string table =
            fmt::format(R"([{{"name": "N", "description": "D", "type": "DigSlot", "tiers": [{}]}}])", tier);
        EXPECT_THAT([&] { Bake("tables/achievements.json", table); }, FailsWith(cause));
    }
}

}  // namespace
}  // namespace vx::bake
