/*
 * Runs the whole baker on a small content folder in a temporary place and checks the files it
 * writes and its report of mistakes, warnings and pieces baked. Each Bake makes a new Baker on the
 * same folders, so no Baker object lives on from one run to the next. The tests write or delete
 * sources, bake, and bake again to see what is repeated.
 */
#include "bake/Baker.h"
#include "support/EngineTest.h"

namespace vx::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BakerTest : public testing::Test {
protected:
    void Put(const std::string& name, std::string_view text) const { WriteFile(_temp.path / "content" / name, text); }
    void Delete(const std::string& name) const { std::filesystem::remove(_temp.path / "content" / name); }
    Path Baked(const std::string& name) const { return _temp.path / "data" / name; }
    Baker::Report Bake() const { return Baker({_temp.path, {_temp.path / "content"}, _temp.path / "data"}).Run(); }

private:
    TempFolder _temp;
};

TEST_F(BakerTest, ExpandsIncludesAndBakesAgainOnlyWhatAChangeReaches) {
    Put("constants/size.json", R"({"big": 3})");
    Put("post.template.json", R"({"abstract": true, "params": {"kind": "oak", "extra": null}, "BoxCollider": {},
        "children": [{"name": "Top", "tag": "${kind} top", "SphereCollider": {"radius": 1}}, "$extra"]})");
    // Top comes from post: kind is elm instead of the default oak, and the override adds center, 3
    // from size.json, beside the radius. The null takes post's BoxCollider away, the child $extra
    // vanishes as its parameter is null, and Sign follows the inherited children.
    Put("gate.template.json", R"({"include": "post", "with": {"kind": "elm"}, "BoxCollider": null,
        "override": {"Top": {"SphereCollider": {"center": "$size.big"}}}, "children": [{"name": "Sign"}]})");
    Put("rock.template.json", "{}");
    EXPECT_THAT(Bake().mistakes, testing::IsEmpty());
    EXPECT_EQ(ReadFile(Baked("gate.template")),
              R"({"children":[{"name":"Top","tag":"elm top","SphereCollider":{"radius":1,"center":3}},)"
              R"({"name":"Sign"}],"name":"gate"})");
    EXPECT_EQ(Bake().baked, 0);

    Put("constants/size.json", R"({"big": 4})");
    Delete("rock.template.json");
    // Only the gate reads size.big, so one piece is baked. The rock's output must go with its
    // source.
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_FALSE(std::filesystem::exists(Baked("rock.template")));
}

TEST_F(BakerTest, AMistakeFailsEveryBakeWithFilePlaceAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"{,}", "line 1"},
        {R"({"include": "a"})", "includes itself"},
        {R"({"children": [{"name": "Leg", "include": "gone"}]})", "Leg: include gone: there is no gone.template.json"},
        {R"({"override": {"Arm": {}}})", "override Arm: no object 'Arm'"},
        {R"({"tag": "$nobody"})", "tag: unknown parameter 'nobody'"},
        {R"({"tag": "x", "tag": "y"})", "'tag' is given twice"},
        {R"({"AudioSource": {"clip": "hush"}})", "a: AudioSource: clip: the game data has no 'hush.ogg'"},
    };
    for (const auto& [text, cause] : cases) {
        Put("a.template.json", text);
        // This first report is dropped: the second run must give the mistake again, though the
        // source has not changed since.
        Bake();
        EXPECT_THAT(Bake().mistakes,
                    ElementsAre(AllOf(testing::StartsWith("content/a.template.json: "), HasSubstr(cause))));
    }
}

TEST_F(BakerTest, AWarningIsToldOnEveryBakeUntilItsCauseIsMended) {
    Put("texts/languages.json", R"({"languages": ["en", "de"]})");
    Put("texts/en/a.json", R"({"Hi": "Hello"})");
    const auto warned = ElementsAre("content/texts/languages.json: 'de' lacks 1 texts: a.json 1");
    EXPECT_THAT(Bake().warnings, warned);
    const Baker::Report again = Bake();
    // Nothing is baked here, yet the warning must come again.
    EXPECT_EQ(again.baked, 0);
    EXPECT_THAT(again.warnings, warned);

    Put("texts/de/a.json", R"({"Hi": "Hallo"})");
    EXPECT_THAT(Bake().warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace vx::bake
