/*
 * Plays touches, keys and the wheel against a gallery screen with one of each control, and reads
 * back their events and values. The Numbers component feeds the recycling list with cells that
 * show their index. Listeners added by Count share one counter, so a test that watches several
 * events checks their sum. Fingers have an index, 0 unless given, and stay down until Up.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/HoldButton.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RecyclingList.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/Touches.h"
#include "engine/text/Label.h"
#include "support/CanvasTest.h"

namespace vx {
namespace {

class Numbers : public Component, public ListSource {
public:
    int count = 100;

    int GetItemCount() override { return count; }
    void SetCell(Object& cell, int index) override { cell.GetInChildren<Label>()->SetText(std::to_string(index)); }
    void RefreshCell(Object& cell) override { cell.GetInChildren<Label>()->SetText("fresh"); }
};

class TouchTest : public CanvasTest {
protected:
    TouchTest() {
        // The list needs its source before the first step, which then lays out the gallery, so
        // that positions can be read.
        list.Initialize(numbers);
        Step();
    }

    template <class T>
    T& The(const std::string& path) {
        return gallery.Find("Page/" + path)->Require<T>();
    }
    void Count(Event& event) {
        event.Add([this] { ++raised; });
    }

    Object& gallery = Template<>("canvas/gallery").Instantiate();
    Numbers& numbers = gallery.Add<Numbers>();
    RecyclingList& list = The<RecyclingList>("List");
    int raised = 0;
};

TEST_F(TouchTest, ButtonClicksOnlyWhenItCanBeReachedAndAnswers) {
    auto& play = The<Button>("Keys/Play");
    Count(play.onClick);
    const Vec2 point = CenterOf("Play");
    const auto clicks = [&] {
        Tap(point);
        // Taking the count and clearing it at once lets each try start from 0, and a double click
        // fails as well.
        return std::exchange(raised, 0) == 1;
    };
    EXPECT_TRUE(clicks());
    Pull(point, CenterOf("Held"));
    Up(CenterOf("Held"));
    EXPECT_EQ(raised, 0);

    play.SetInteractable(false);
    EXPECT_FALSE(clicks());
    play.SetInteractable(true);
    auto& group = gallery.Add<CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(clicks());
    group.interactable = true;
    group.blocksTouches = false;
    // A group that lets touches through is not even hit, unlike one that is merely not
    // interactable.
    EXPECT_FALSE(Touches::IsOverUi(point));
    group.blocksTouches = true;

    // A fully clear image still catches touches, and its higher order puts it above the gallery.
    Object& cover = Spawn(R"({"Canvas": {"sortOrder": 1}, "Image": {"color": "#0000"}})");
    EXPECT_FALSE(clicks());
    EXPECT_EQ(CanvasProbe::Hit(point), &cover);
    // A canvas of its own with order 2 lifts the button alone above the cover at 1.
    auto& lifted = play.GetObject().Add<Canvas>();
    lifted.overrideSorting = true;
    lifted.sortOrder = 2;
    EXPECT_TRUE(clicks());
}

TEST_F(TouchTest, ControlHiddenOrDestroyedMidPressLeavesNothingStuck) {
    auto& held = The<HoldButton>("Keys/Held");
    int repeats = 0;
    held.onHold.Add([&] { ++repeats; });
    // A press that is held, hidden or destroyed must never end as a click.
    held.onClick.Add([] { ADD_FAILURE(); });
    Count(held.onUp);
    const Vec2 point = CenterOf("Held");
    Down(point);
    RunFor(0.65);
    EXPECT_EQ(repeats, 3);
    held.SetActive(false);
    Step();
    // Hiding counts as letting go, so whoever listens for the release is told.
    EXPECT_EQ(raised, 1);
    held.SetActive(true);
    Step();
    // The finger is still down here, but the control that came back doesn't take up the old press.
    EXPECT_FALSE(held.IsPressed());
    Up(point);

    Down(point);
    held.GetObject().Destroy();
    Move(point + 50.0f);
    Up(point);
    Count(The<Button>("Keys/Play").onClick);
    Tap(CenterOf("Play"));
    // One release by hiding and one click on Play: the late Up and the destroyed control have
    // added nothing.
    EXPECT_EQ(raised, 2);
}

TEST_F(TouchTest, JoystickFloatsSharesTheScreenAndLetsGo) {
    auto& stick = The<Joystick>("Stick");
    const auto place = CanvasProbe::FindJoystick().value();
    // Off the middle on purpose: the stick moves to where the finger lands, so half a radius from
    // there reads as 0.5.
    const Vec2 start = place.center + Vec2(-150, 10);
    Pull(start, start + Vec2(place.radius / 2, 0));
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(0.5f, 0)));
    // 400 is beyond the radius, and the direction is cut to length 1.
    Move(start + Vec2(0, 400));

    Count(The<Button>("Keys/Play").onClick);
    // While the first finger holds the stick, a second one can press a button, and in the stick's
    // own area it takes nothing over.
    for (const Vec2& point : {CenterOf("Play"), place.center}) {
        Down(point, 1);
        Up(point, 1);
    }
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(0, 1)));

    gallery.SetActive(false);
    EXPECT_EQ(stick.Direction(), Vec2(0));
    gallery.SetActive(true);
    // Hiding has ended the drag, so the finger that is still down no longer steers, and the stick
    // has gone back to its place.
    Move(start + 90.0f);
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_THAT(stick.ScreenCenter(), IsNear(place.center));
    Up(start);

    Service<Input>().keyDirection = {-1, 0};
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(-1, 0));
    // A screen on top also cuts off the keys, within 0.2 seconds, although they are still held.
    Spawn(R"({"Canvas": {}, "Image": {}})");
    RunFor(0.2);
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(TouchTest, ValuesChangeByTouchAndByCodeAndTellTheirListeners) {
    auto& slider = The<Slider>("Slider");
    EXPECT_NEAR(slider.handle->Position().x, 314.5f, 0.01f);
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });
    Pull(CenterOf("Slider"), {9999, 0}, 1);
    Up({9999, 0});
    slider.SetValue(7);
    slider.SetValue(0.25f);
    // The press on the middle gives 0.5 and the drag far past the end 1. SetValue(7) is cut to 1
    // as well, which is no change and raises no event.
    EXPECT_THAT(values, testing::ElementsAre(testing::FloatNear(0.5f, 1e-3f), 1, 0.25f));
    EXPECT_EQ(slider.fill->FillAmount(), 0.25f);

    Tap(CenterOf("Toggle"));
    EXPECT_FALSE(The<Toggle>("Keys/Toggle").onLook->IsActive());

    auto& field = The<TextField>("Field");
    const auto type = [&](const char* keys) {
        Service<Input>().typed = keys;
        Step();
        return field.Text();
    };
    Count(field.onSubmit);
    // Without focus, typed keys are ignored.
    EXPECT_EQ(type("no"), "");
    Tap(CenterOf("Field"));
    // The first backspace finds nothing to delete, the second removes a whole letter of two bytes,
    // and the tag stays plain text. The last letter is dropped because the field is full at six
    // characters, counted as letters and not as bytes.
    EXPECT_EQ(type("\bЖж\b<b>한글글"), "Ж<b>한글");
    // The line break submits and ends the typing, so the x after it is lost, and so is the next
    // one.
    EXPECT_EQ(type("\b\nx"), "Ж<b>한");
    EXPECT_EQ(type("x"), "Ж<b>한");
    EXPECT_EQ(raised, 1);
}

TEST_F(TouchTest, ScrollViewTakesTheDragFromAButtonCoastsAndSpringsBack) {
    auto& cell = list.CellOf(0)->Require<Button>();
    Count(cell.onClick);
    const Vec2 start = cell.Position() - Vec3(0, 40, 0);
    // A move of 2 pixels is still a tap, so the cell gets its click.
    Pull(start, start + Vec2(0, 2));
    Up(start);
    EXPECT_EQ(raised, 1);

    Pull(start, start - Vec2(0, 100));
    EXPECT_FALSE(cell.IsPressed());
    // A free drag moves the content by 2 units a pixel, as the 200 further down shows. Beyond the
    // end it resists, so 100 pixels give less than 200.
    EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Gt(-150), testing::Lt(-30)));
    Up(start - Vec2(0, 100));
    RunFor(1);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 1e-3);

    Pull(start, start + Vec2(0, 100));
    const float lifted = list.content->AnchoredPosition().y;
    EXPECT_NEAR(lifted, 200, 1);
    Up(start + Vec2(0, 100));
    RunFor(0.3);
    Down(start);
    const float caught = list.content->AnchoredPosition().y;
    // The list has coasted on after the release, and the new touch catches it: it then stands
    // still, and the cell under the finger gets no click.
    EXPECT_GT(caught, lifted + 100);
    RunFor(0.3);
    EXPECT_EQ(list.content->AnchoredPosition().y, caught);
    EXPECT_EQ(raised, 1);
}

TEST_F(TouchTest, RecyclingListShowsAnyItemWithTheCellsItStartedWith) {
    // This is a copy, kept to prove at the end that no cell was added or replaced.
    const auto cells = list.Cells();
    list.SetVerticalPosition(0);
    EXPECT_EQ(list.CellOf(0), nullptr);
    EXPECT_EQ(list.CellOf(99)->GetInChildren<Label>()->Text(), "99");
    // The last item must also be in view and reachable, not just have a cell.
    EXPECT_EQ(CanvasProbe::Hit(list.CellOf(99)->Require<RectTransform>().WorldCenter()), list.CellOf(99));

    for (const int count : {0, 2}) {
        numbers.count = count;
        list.Reload();
        EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return cell->IsActive(); }), count);
    }
    list.RefreshCells();
    EXPECT_EQ(cells[1]->GetInChildren<Label>()->Text(), "fresh");
    EXPECT_EQ(list.Cells(), cells);
    // Two items are fewer than the view holds, and a list that can't scroll reads as being at its
    // top.
    EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(TouchTest, PinchAndWheelZoomAboutTheFingersWithinLimits) {
    Object& map = Spawn(R"({"Canvas": {}, "children": [{"ScrollView": {"content": "Map", "axis": "Both"},
        "children": [{"name": "Map", "RectTransform": {"size": 2000}, "PinchZoom": {}}]}]})")
                      .Child(0)
                      .Child(0);
    // The map's point under the first finger, remembered before the zoom.
    const Vec3 spot = map.ToLocal({200, 400, 0});
    Down({200, 400});
    Down({250, 400}, 1);
    Move({300, 400}, 1);
    // The fingers go from 50 to 100 pixels apart, which doubles the scale, and the point under the
    // first finger stays under it.
    EXPECT_FLOAT_EQ(map.LocalScale().x, 2);
    EXPECT_THAT(map.ToWorld(spot), IsNear(Vec3(200, 400, 0)));
    Up({300, 400}, 1);
    Up({200, 400});

    Service<Input>().mousePosition = {10, 10};
    // Far more than is needed to zoom out, so the scale stops at its lower limit of 1.
    Service<Input>().wheel = -30;
    Step();
    EXPECT_EQ(map.LocalScale().x, 1);
    // The far corner still shows the map, so zooming out near the opposite corner has not pulled
    // it off the view's edge.
    EXPECT_EQ(CanvasProbe::Hit({539, 959}), &map);
}

}  // namespace
}  // namespace vx
