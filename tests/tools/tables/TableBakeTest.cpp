/*
 * Bakes game tables from small JSON sources and checks the numbers, the texts and the refusals.
 * Row works in memory: it patches the valid SPECIES and RULES and computes one species' row from
 * them. Bake instead writes a source to disk and runs the one rule whose suffix is that source's
 * whole name, and Baked reads the output. On both routes a refusal is an exception, while lesser
 * gaps are warnings on the returned job.
 */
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

// The merge goes into nested objects: a patch of evol2 alone leaves evol1 in place, so a case
// states only the value it spoils.
Json Patched(std::string_view base, std::string_view patch) {
    Json json = Json::Parse(base);
    Merge(json, Json::Parse(patch));
    return json;
}

MonsterDataConfig Row(int id, std::string_view speciesPatch = "{}", std::string_view rulesPatch = "{}") {
    auto species = FromJson<Species>(Patched(SPECIES, speciesPatch));
    // The id is not in the species' text and must be set before the checks, as some refusals
    // depend on it.
    species.id = id;
    species.Validate();
    return FromJson<SpeciesRules>(Patched(RULES, rulesPatch)).Row(species);
}

class TableBakeTest : public testing::Test {
protected:
    void Put(const std::string& name, std::string_view text) const { WriteFile(_temp.path / "content" / name, text); }
    Json Baked(const std::string& name) const { return Json::Parse(ReadFile(_temp.path / "data" / name)); }

    Job Bake(const std::string& source, std::string_view text) {
        Put(source, text);
        Job job(_folders, source, source);
        std::ranges::find(Rules(), source, &Rule::suffix)->bake(job);
        return job;
    }

private:
    TempFolder _temp;
    Folders _folders{_temp.path, {_temp.path / "content"}, _temp.path / "data"};
};

TEST_F(TableBakeTest, ASpeciesGrowsAlongTheSharedCurves) {
    const MonsterDataConfig row = Row(30);
    EXPECT_EQ(row.type, "Ice");
    EXPECT_EQ(row.crits.size(), 300);
    // Halfway from 100 at 0 to 200 at 100 the curve gives 150; the role's 100 and the adjustment
    // of 10 make that 110 percent, so 165.
    EXPECT_EQ(row.atks[50], 165);
    EXPECT_EQ(row.speeds[0], 143);
    // The limits 5 and 9 are the first numbers of evol1 and evol2. Levels count from 0, so the
    // step from 8 to 9 is the one to level 10 on screen.
    EXPECT_EQ(row.MaxProgress(7), 5);
    EXPECT_EQ(row.MaxProgress(8), 9) << "the step to level 10 as shown";
}

TEST_F(TableBakeTest, ASpeciesThatTheGameCouldNotPlayWithIsRefused) {
    // The first three cases spoil nothing but the id. An adjustment of -90 leaves 10 of the role's
    // 100 attack, and an evol2 gate of 5 is refused because it only equals that of evol1.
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
    Put("species/30.json", SPECIES);
    Put("texts/en/a.json", R"({"Hi": "Hello {0}", "Bye": "Bye", "Lv": "Lv."})");
    Put("texts/fr/a.json", R"({"Hi": "Salut {0}"})");
    const std::string list = R"({"languages": ["en", "fr"], "sameInEvery": ["Lv"]})";
    const Job job = Bake("texts/languages.json", list);
    const Json rows = Baked("tables/dialog.bytes");
    // The rows are Bye, Hi, Lv and then the species, whose three stage descriptions are joined by
    // '@'. French has no Bye and no text for the species, so both fall back to English.
    EXPECT_EQ(rows.AsArray().at(0).Get("fr").AsText(), "Bye");
    EXPECT_EQ(rows.AsArray().at(1).Get("fr").AsText(), "Salut {0}");
    EXPECT_EQ(rows.AsArray().at(3).Get("fr").AsText(), "a@b@c");
    // Japanese is not among the listed languages, yet its field is there and holds the English.
    EXPECT_EQ(Baked("texts/Hi.asset").Get("ja").AsText(), "Hello {0}");
    EXPECT_THAT(job.Warnings(), testing::ElementsAre("'fr' lacks 2 texts: a.json 1, species 1"))
        << "what reads the same everywhere is not missing";

    const auto bake = [&] { Bake("texts/languages.json", list); };
    Put("texts/en/b.json", R"({"Hi": "Hey"})");
    EXPECT_THAT(bake, FailsWith("texts/en/b.json: Hi: the key is used twice"));
    // The double key is taken away again, so that the next failure has a cause of its own.
    Put("texts/en/b.json", "{}");
    Put("texts/fr/a.json", R"({"Lv": "Niv."})");
    EXPECT_THAT(bake, FailsWith("Lv: it reads the same in every language"));
    Put("texts/fr/a.json", "{}");
    // This list has no sameInEvery, so Lv counts as well: three keys and the species make 4. With
    // requireEvery the gaps fail the bake instead of giving a warning.
    EXPECT_THAT([&] { Bake("texts/languages.json", R"({"languages": ["en", "fr"], "requireEvery": true})"); },
                FailsWith("'fr' lacks 4 texts: a.json 3, species 1"));
}

TEST_F(TableBakeTest, ThaiIsGivenItsLineBreaksAndWhatTheWordListLacksIsReported) {
    Put("texts/en/a.json", R"({"Go": "Go to the sea", "Ride": "Ride"})");
    Put("texts/th/a.json", R"({"Go": "ไปเที่ยวทะเล", "Ride": "ขี่พาหนะ"})");
    Put("texts/th-words.txt", "ไป\nเที่ยว\nทะเล\nขี่\n");
    // The closing brace is left off so that each bake can end the object itself, with or without
    // requireThaiWords.
    const std::string list = R"({"languages": ["en", "th"], "thaiWords": "texts/th-words.txt")";
    const Job job = Bake("texts/languages.json", list + "}");
    // A zero-width space goes between the words found in the list, where a line may then break.
    EXPECT_EQ(Baked("texts/Go.asset").Get("th").AsText(), "ไป\u200Bเที่ยว\u200Bทะเล");
    // The brackets mark the stretch that the list does not cover; the word before them is known.
    EXPECT_THAT(job.Warnings(),
                testing::ElementsAre("texts/th-words.txt has no words for 1 stretches of Thai: Ride ขี่[พาหนะ]"));
    EXPECT_THAT([&] { Bake("texts/languages.json", list + R"(, "requireThaiWords": true})"); },
                FailsWith("Ride ขี่[พาหนะ]"));
}

TEST_F(TableBakeTest, ATranslationKeepsTheValuesAndTagsOfTheEnglish) {
    Put("texts/en/a.json", R"({"Hi": "<emote=pup_happy>Hello {0}, <color=green>{1:D2}</color>!<pause=1>"})");
    // A value counts with its format, so {1} is not {1:D2}, and a tag counts with its argument, so
    // pup_sad is not pup_happy. Styles are matched in reading order: a closing tag ahead of its
    // opening one closes nothing. The '>' of an arrow counts as a stray bracket.
    const std::pair<const char*, const char*> cases[] = {
        {"<emote=pup_happy>Salut {0}, <color=green>{1}</color>!<pause=1>", "it takes other values"},
        {"<emote=pup_happy>Salut {0}, <color=green>{0:D2}</color>!<pause=1>", "it takes other values"},
        {"<emote=pup_happy>Salut, <color=green>{1:D2}</color>!<pause=1>", "it takes other values"},
        {"<emote=pup_sad>Salut {0}, <color=green>{1:D2}</color>!<pause=1>", "its tags differ"},
        {"<emote=pup_happy>Salut {0}, <color=green>{1:D2}</color>!", "its tags differ"},
        {"<emote=pup_happy>Salut {0}, <color=green>{1:D2}!<pause=1>", "<color> is never closed"},
        {"<emote=pup_happy>Salut {0}, {1:D2}</color>!<pause=1><color=green>", "</color> closes no style"},
        {"<emote=pup_happy>Salut {0}, <color=green>{1:D2}</color>!<pause=1", "a '<' has no '>'"},
        {"<emote=pup_happy>Salut {0} -> <color=green>{1:D2}</color>!<pause=1>", "a '>' has no '<'"},
    };
    for (const auto& [text, cause] : cases) {
        Json file = Json::Parse("{}");
        file["Hi"] = Json(text);
        Put("texts/fr/a.json", file.Dump());
        EXPECT_THAT([&] { Bake("texts/languages.json", R"({"languages": ["en", "fr"]})"); },
                    FailsWith(fmt::format("texts/fr/a.json: Hi: {}", cause)))
            << text;
    }
    // The pause now leads and {1:D2} comes before {0}, but the same values and tags are there, and
    // the colour still encloses its value.
    Put("texts/fr/a.json", R"({"Hi": "<pause=1><emote=pup_happy><color=green>{1:D2}</color> : salut {0} !"})");
    EXPECT_NO_THROW(Bake("texts/languages.json", R"({"languages": ["en", "fr"]})")) << "the order may change";
    // English is checked in its own right too: no other language is listed here.
    Put("texts/en/a.json", R"({"Hi": "<size=60>Hello"})");
    EXPECT_THAT([&] { Bake("texts/languages.json", R"({"languages": ["en"]})"); }, FailsWith("<size> is never closed"));
}

TEST_F(TableBakeTest, AnAchievementThatCouldNotBeWonOrPaidIsRefused) {
    // The empty text leaves the list of tiers empty. DigSlot takes no level, and a first goal of 0
    // is refused by the rule that goals rise.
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
