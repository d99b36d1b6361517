/*
 * Writes one struct to JSON text and reads it back, then feeds the reader incomplete and faulty
 * text. The struct names its members in a single function that serves both directions. Whole
 * strings are compared, so member order, number format and escapes all count.
 */
#include "engine/fields/Fields.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

enum class Mood { Calm, Wild };

struct Diary {
    std::string title = "untitled";
    float ratio = 0.1f;
    std::int64_t ticks = 0;
    Mood mood = Mood::Calm;
    Vec3 place{0};
    std::map<int, std::vector<bool>> marks;

    void Describe(Fields& f) {
        f.Add("title", title);
        f.Add("ratio", ratio);
        f.Add("ticks", ticks);
        f.Add("mood", mood);
        f.Add("place", place);
        f.Add("marks", marks);
    }
};

TEST(CodecTest, WritesFieldsInOrderAndReadsThemBackExactly) {
    // The ticks are odd and far beyond 2^53, so a detour through double would change their last
    // digit.
    const std::string text = R"({"title":"é\"\n","ratio":0.1,"ticks":-8585000000000000001,"mood":1,)"
                             R"("place":{"x":1.0,"y":-2.5,"z":0.0},"marks":{"-3":[true,false]}})";
    EXPECT_EQ(ToJson(FromJson<Diary>(Json::Parse(text))).Dump(), text);
    for (const float value : {1e-7f, 3e20f, 16777216.0f})
        EXPECT_EQ(FromJson<float>(Json::Parse(Json(value).Dump())), value);
}

TEST(CodecTest, ASaveMayLackOrAddMembersButNotChangeTheirKind) {
    EXPECT_EQ(FromJson<Diary>(Json::Parse(R"({"title": null, "later": 1})")).title, "untitled");
    // 1e300 fits a double but not a float, which ends near 3.4e38. In "marks: 2:" the path gives
    // the member and then the map key.
    const std::pair<std::string, const char*> cases[] = {
        {"[]", "expected an object"},
        {R"({"ratio": 1e300})", "ratio: 1e+300 is out of range"},
        {R"({"marks": {"2": [0]}})", "marks: 2: expected true or false"},
        {"{\n\"title\": }", "line 2"},
        {std::string(100000, '['), "nested"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { FromJson<Diary>(Json::Parse(entry.first)); }, FailsWith(entry.second));
}

}  // namespace
}  // namespace vx
