/*
 * Checks where rectangles, canvases and automatic layouts end up, against boxes worked out by
 * hand. The screen is 1080 x 1920, so canvas units and pixels agree unless a test resizes it. Box
 * turns an object's rectangle into world edges, with y upwards. The tests also cover changes after
 * the first layout, hidden screens, and what the probe reports as cut off.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutRule.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "support/CanvasTest.h"

namespace vx {
namespace {

class LayoutTest : public CanvasTest {
protected:
    LayoutTest() { Screen::SetSize({1080, 1920}); }

    /// Left, bottom, right and top in the world.
    static Vec4 Box(const Object* object) {
        const Rect rect = RectTransform::RectOf(object);
        return {Vec2(object->ToWorld(Vec3(rect.min, 0))), Vec2(object->ToWorld(Vec3(rect.max, 0)))};
    }
};

TEST_F(LayoutTest, AuthoredRectanglesLandWhereTheyRead) {
    // Four margins read left, top, right, bottom; two read sides, then top and bottom. Without an
    // anchor, a size is centred: [200, 100] at [10, 20] has its middle at (550, 980) and so spans
    // 450 to 650 and 930 to 1030. A corner anchor also moves the pivot there, unless one is given,
    // as in the case that reaches from -50 to 50.
    const std::pair<std::string, Vec4> cases[] = {
        {R"({})", {0, 0, 1080, 1920}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 40, 1050, 1900}},
        {R"({"size": [200, 100], "at": [10, 20]})", {450, 930, 650, 1030}},
        {R"({"anchor": "TopLeft", "at": [40, -40], "size": [300, 120]})", {40, 1760, 340, 1880}},
        {R"({"anchor": "BottomRight", "margin": 30, "size": 100})", {950, 30, 1050, 130}},
        {R"({"anchor": "TopEdge", "margin": [20, 50], "size": 100})", {20, 1770, 1060, 1870}},
        {R"({"anchor": "Left", "pivot": 0.5, "size": 100})", {-50, 910, 50, 1010}},
        {R"({"anchors": [0.5, 0, 1, 0.25], "margin": [10, 0, 0, 0]})", {550, 0, 1080, 480}},
    };
    Object& canvas = Spawn(R"({"Canvas": {}})");
    for (const auto& [json, box] : cases) {
        // Below a bare, hidden root, as a preloaded screen is.
        const auto screen = MakeTemplate(R"({"active": false, "children": [{"RectTransform": )" + json + "}]}");
        EXPECT_THAT(Box(&screen.Instantiate(&canvas).Child(0)), IsNear(box)) << json;
    }
}

TEST_F(LayoutTest, AnchoredAndObjectPositionAreOneThing) {
    Object& canvas = Spawn(R"({"Canvas": {}, "children": [
        {"name": "A", "RectTransform": {"size": 400}, "children": [
            {"name": "Dot", "RectTransform": {"anchor": "TopRight", "size": 20}}]},
        {"name": "B", "scale": 2, "RectTransform": {"anchor": "BottomEdge", "size": 100}}]})");
    Object& dot = *canvas.Find("A/Dot");
    auto& rect = dot.Require<RectTransform>();
    dot.SetPosition({700, 1100, 0});
    // The square A has its top right corner at (540 + 200, 960 + 200), so (700, 1100) is 40 left
    // of it and 60 below.
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(-40, -60)));
    canvas.Find("A")->Require<RectTransform>().SetSize({600, 400});
    // A grows by 100 on each side, and the dot keeps its distance from the corner: 840 - 40 = 800.
    EXPECT_THAT(dot.Position(), IsNear(Vec3(800, 1100, 0)));

    const Vec4 box = Box(&dot);
    EXPECT_THAT(Box(&Instantiate(dot, dot.Parent())), IsNear(box));
    // The plain move keeps the box in the world, although B has a scale of 2.
    dot.SetParent(canvas.Find("B"));
    EXPECT_THAT(Box(&dot), IsNear(box));
    rect.SetAnchoredPosition({0, 0});
    // With false the anchored values are kept instead, so (0, 0) now means the corner of the
    // canvas.
    dot.SetParent(&canvas, false);
    EXPECT_THAT(dot.Position(), IsNear(Vec3(1080, 1920, 0)));
}

TEST_F(LayoutTest, CanvasFollowsTheScreenAndItsCamera) {
    Object& scene = Spawn(R"({"active": false, "children": [{"Canvas": {}}]})");
    // A canvas that has never been active has its size already, so hidden screens can be laid out.
    EXPECT_THAT(Box(&scene.Child(0)), IsNear(Vec4(0, 0, 1080, 1920)));
    scene.SetActive(true);
    auto& canvas = scene.Child(0).Require<Canvas>();
    const auto sizeAt = [&](Vec2i screen) {
        Screen::SetSize(screen);
        Step();
        return RectTransform::RectOf(&canvas.GetObject()).Size();
    };
    // Of the two scales the smaller one is used, so both reference sides fit. 540 / 1080 = 0.5
    // against 1260 / 1920 = 0.66 gives a height of 1260 / 0.5 = 2520; on the next screen the
    // height decides.
    EXPECT_THAT(sizeAt({540, 1260}), IsNear(Vec2(1080, 2520)));
    EXPECT_THAT(sizeAt({720, 960}), IsNear(Vec2(1440, 1920)));
    // A match of 0 goes by the width alone: 960 / (720 / 1080) = 1440. The wide window below still
    // goes by its height: 900 / (600 / 1920) = 2880.
    canvas.SetMatch(0);
    EXPECT_THAT(sizeAt({720, 960}), IsNear(Vec2(1080, 1440)));
    // A window wider than a tablet keeps the reference height whole.
    EXPECT_THAT(sizeAt({900, 600}), IsNear(Vec2(2880, 1920)));

    auto& camera = Spawn(R"({"Camera": {}, "position": [1, 5, -3], "rotation": [40, 20, 0]})").Require<Camera>();
    canvas.space = CanvasSpace::Camera;
    Step();
    const Vec3 seen = camera.WorldToScreen(canvas.ScreenToWorld({100, 700}));
    // The way from the screen to the canvas plane and back must end at the same pixel, with the
    // plane's distance as depth.
    EXPECT_LT(glm::distance(seen, Vec3(100, 700, canvas.planeDistance)), 0.1f);
}

TEST_F(LayoutTest, NestedLayoutsSettleAtOnceWhileHidden) {
    Object& canvas = Spawn(R"({"Canvas": {}, "children": [
        {"name": "Column", "active": false, "RectTransform": {"anchor": "BottomEdge"},
         "ColumnLayout": {"fit": "Height", "padding": 40, "spacing": 10}, "children": [
            {"name": "Row", "RectTransform": {"anchor": "TopEdge", "size": 100}, "RowLayout": {"spacing": 20},
             "children": [{"RectTransform": {"size": 60}}, {"active": false}, {"name": "Rest"}, {"IgnoreLayout": {}}]},
            {"name": "Grid", "GridLayout": {"cellSize": [400, 50], "fit": "Height"}, "children": [{}, {}, {}]}]}]})");
    LayoutRule::RebuildNow(canvas);
    // Two 400-wide cells fit into 1080 - 80 = 1000, so three cells make two rows, 100 high. The
    // column then needs 40 + 100 + 10 + 100 + 40 = 290.
    EXPECT_THAT(Box(canvas.Find("Column")), IsNear(Vec4(0, 0, 1080, 290)));
    EXPECT_THAT(Box(&canvas.Find("Column/Row")->Child(0)), IsNear(Vec4(40, 170, 100, 230)));
    // The inactive child and the one that ignores the layout take neither room nor spacing, so
    // Rest gets all from 40 + 60 + 20 = 120 to the row's end.
    EXPECT_THAT(Box(canvas.Find("Column/Row/Rest")), IsNear(Vec4(120, 150, 1040, 250)));
    // The two columns are centred as a block, (1000 - 800) / 2 = 100 in from 40, and the lone last
    // cell keeps to the left one.
    EXPECT_THAT(Box(&canvas.Find("Column/Grid")->Child(2)), IsNear(Vec4(140, 40, 540, 90)));
}

TEST_F(LayoutTest, LayoutAnswersToChangesAndOtherwiseLeavesChildrenAlone) {
    Object& column = Spawn(R"({"Canvas": {}, "children": [
        {"RectTransform": {"anchor": "Top", "size": 300}, "ColumnLayout": {"fit": "Height"}, "children": [
            {"name": "Text", "Label": {"text": "Short"}, "FitContent": {"fit": "Height"}},
            {"name": "Box", "RectTransform": {"size": 100}}]}]})")
                         .Child(0);
    auto& box = column.Find("Box")->Require<RectTransform>();
    Step();
    const float below = box.AnchoredPosition().y;
    // Nothing that the layout depends on has changed, so a position set by hand, as an animation
    // would do, has to stay.
    box.SetAnchoredPosition({0, 77});
    Step();
    EXPECT_EQ(box.AnchoredPosition().y, 77);

    column.Child(0).Require<Label>().SetText("A text long enough to need three lines or more");
    Step();
    EXPECT_LT(box.AnchoredPosition().y, below - 80);
    box.GetObject().SetSiblingIndex(0);
    Step();
    // As the first child, the box has its middle half of its 100 below the column's top.
    EXPECT_FLOAT_EQ(box.AnchoredPosition().y, -50);
    column.Find("Text")->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(RectTransform::RectOf(&column).Size().y, 100);
}

TEST_F(LayoutTest, ProbeReportsWhatIsCutOff) {
    Spawn(R"({"Canvas": {}, "children": [
        {"name": "Shrunk", "RectTransform": {"size": 2160}, "FitInside": {}, "Label": {"text": "Fine"}},
        {"name": "Outside", "RectTransform": {"anchor": "Left", "at": [-20, 0], "size": 300}, "Label": {"text": "a"}},
        {"name": "Crammed", "RectTransform": {"size": 30}, "Label": {"text": "Far too much text"}},
        {"name": "Faded", "CanvasGroup": {"alpha": 0}, "Label": {"text": "a"}},
        {"RectTransform": {"size": 100}, "Mask": {}, "children": [
            {"name": "Masked", "RectTransform": {"size": 200}, "Label": {"text": "a"}},
            {"name": "Gone", "RectTransform": {"size": 200, "at": 300}, "Label": {"text": "a"}}]}]})");
    std::map<std::string, bool> clipped;
    for (const auto& label : CanvasProbe::Labels()) clipped[label.name] = label.clipped;
    // Comparing the whole map also proves that Faded and Gone are not listed, as neither can be
    // seen. Masked reaches 50 beyond its mask on each side and still doesn't count as cut, while
    // 20 beyond the screen's edge do count for Outside.
    EXPECT_EQ(clipped, (decltype(clipped){{"Shrunk", false}, {"Outside", true}, {"Crammed", true}, {"Masked", false}}));
}

}  // namespace
}  // namespace vx
