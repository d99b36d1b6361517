/*
 * Bakes single SVG files by calling the .svg rule directly, without a Baker around it, so a
 * mistake arrives as an exception. One test reads back pixels of the PNG, the other pairs faulty
 * markup with the message it gives. The temporary folder is the content itself, and results go to
 * its out folder.
 */
#include "bake/Rule.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"

namespace vx::bake {
namespace {

class PictureTest : public testing::Test {
protected:
    PictureTest() {
        WriteFile(temp.path / "constants/color.json", R"({"ink": "#000", "red": "#f00", "blue": "#00f"})");
    }

    void Bake(std::string_view svg) {
        WriteFile(temp.path / "a.svg", svg);
        Job job(folders, "a.svg", ".svg");
        std::ranges::find(Rules(), ".svg", &Rule::suffix)->bake(job);
    }
    std::string Baked(const std::string& name) const { return ReadFile(folders.output / name); }

    TempFolder temp;
    // Declared after temp, whose path it reads, as members are initialised in the order of their
    // declaration.
    const Folders folders{temp.path, {temp.path}, temp.path / "out"};
};

TEST_F(PictureTest, ExpandsPartsAndVariantsAndAddsEffects) {
    WriteFile(temp.path / "parts.svg", R"(<svg><rect id="box" width="10" height="10" fill="$tint"/></svg>)");
    Bake(R"(<svg width="30" height="20" data-variants="red blue" data-slice="1 2 3 4" data-outline="2">
              <use href="parts.svg#box" x="10" y="5" with-tint="$color.$variant"/>
              <rect width="30" height="8" fill="#fff" data-inside=""/>
            </svg>)");
    // The box covers x 10 to 19 and y 5 to 14, in blue from $color.blue. In row 6 the white strip
    // shows only inside the box, the outline of 2 reaches x = 8 in black, and x = 7 is clear
    // although the strip spans the whole width.
    const Bitmap blue = Bitmap::FromPng(Baked("a_blue.png"));
    EXPECT_EQ(blue.size, Vec2i(30, 20));
    EXPECT_EQ(blue.At(15, 12), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(blue.At(15, 6), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(blue.At(8, 6), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(blue.At(7, 6).a, 0);
    EXPECT_EQ(Baked("a_red.slice"), "[1,2,3,4]");
}

TEST_F(PictureTest, SaysWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"\n<text/>", "line 2: <text> is not supported"},
        {R"(<g mask="m"/>)", "'mask' is not supported"},
        {R"(<rect fill="$color.mauve"/>)", "has no 'mauve'"},
        {R"(<rect fill="#12"/>)", "'#12' is no colour"},
        {R"(<use href="#gone"/>)", "nothing has the id #gone"},
        {R"(<g id="a"><use href="#a"/></g>)", "uses itself"},
        {"<g>", "expected </g>"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Bake(R"(<svg width="8" height="8">)" + entry.first + "</svg>"); }, FailsWith(entry.second));
    }
}

}  // namespace
}  // namespace vx::bake
