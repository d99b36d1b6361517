#include "bench/MenuCase.h"

#include "base/Error.h"
#include "drive/Commands.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/input/Screen.h"

namespace vx::bench {
namespace {

constexpr double SETTLE_SECONDS = 1;
constexpr double SWIPE_SECONDS = 0.4;
constexpr double COAST_SECONDS = 1.2;
constexpr double IDLE_SECONDS = 2;
constexpr int SWIPES = 3;
/// Enough to run through the whole of a long list, from its top to its end and back.
constexpr int LONG_SWIPES = 10;
/// Of the control's height or width, so that a swipe never leaves it.
constexpr float REACH = 0.35f;

void RunLine(drive::Driver& driver, const std::string& line) {
    const Json answer = drive::Execute(driver, line);
    Expect(answer.Get("ok").AsBool(), "{}: {}", line, answer.Dump());
}

/// A menu: how it is opened from the home screen, and what of it scrolls and which way.
struct Menu {
    std::string name;
    std::vector<std::string> open;
    std::string scrolled;
    Vec2 along{0, 1};
    int swipes = SWIPES;
};

}  // namespace

Json MenuCase::Run() {
    const Menu menus[] = {
        {"quests", {"press Journey", "until screen=JourneyScreen 5"}, "List"},
        {"achievements", {"press AchievementTab"}, "AchievementList"},
        {"daily", {"press DailyTab"}, ""},
        {"map",
         {"press Back", "until screen=HomeScreen 5", "console unlock_btn_map", "until control=Map 5", "press Map",
          "until screen=MapScreen 5"},
         "View",
         {1, 1}},
        // A bag that holds one or more of every kind of thing, so that its grid runs past the screen.
        {"bag",
         {"press Back", "until screen=HomeScreen 5", "console unlock_btn_bag",
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one command, too long for a line.
          "stock 70 5 71 5 72 5 130 1 131 1 132 1 133 1 134 2 135 2 136 2 140 1 141 1 142 1 143 1 144 1 145 1 146 1 "
          "147 1 148 1 180 3 181 3 182 3 183 3 184 3 185 3 186 3 187 3 188 3 200 1 210 1 211 1",
          "until control=Bag 5", "press Bag", "until screen=BagScreen 5", "press Items"},
         "Inset/List"},
        {"shop",
         {"console unlock_btn_shop", "until control=Shop 5", "press Shop", "until screen=ShopIAPScreen 5"},
         "List"},
        // A collection of 500 creatures of every element, and then the catalogue of every species and stage.
        {"creatures",
         {"press Home", "until screen=HomeScreen 5", "own 2 3 100", "own 7 20 100", "own 14 9 100", "own 25 40 100",
          "own 34 60 99", "console unlock_btn_upgrade", "until control=Upgrade 5", "press Upgrade",
          "until screen=UpgradeScreen 5"},
         "Owned",
         {0, 1},
         LONG_SWIPES},
        {"catalogue", {"press Dex"}, "Dex", {0, 1}, LONG_SWIPES},
        // The holiday dice board, left idle on its whole ring.
        {"diceboard",
         {"press Home", "until screen=HomeScreen 5", "until control=Dice 5", "press Dice",
          "until scene=monopoly-scene 5", "until control=Roll 5"},
         ""},
    };
    FrameSamples all;
    Json::Array each;
    for (const Menu& menu : menus) {
        for (const std::string& line : menu.open) RunLine(_driver, line);
        // The fade of a change of screen is over by then.
        _driver.Wait(SETTLE_SECONDS);
        if (!_only.empty() && menu.name != _only) continue;
        FrameSamples samples;
        if (menu.scrolled.empty()) {
            Idle(samples, IDLE_SECONDS);
        } else {
            for (int swipe = 0; swipe < menu.swipes; ++swipe) Swipe(samples, menu.scrolled, menu.along);
            for (int swipe = 0; swipe < menu.swipes; ++swipe) Swipe(samples, menu.scrolled, -menu.along);
        }
        Json figures = samples.Summary();
        figures["menu"] = menu.name;
        each.push_back(std::move(figures));
        all.Append(samples);
    }
    RunLine(_driver, "press Back");
    RunLine(_driver, "until screen=HomeScreen 5");
    Json summary = all.Summary();
    summary["menus"] = std::move(each);
    return summary;
}

void MenuCase::Swipe(FrameSamples& samples, const std::string& control, Vec2 step) {
    const auto entry = CanvasProbe::FindControl(control);
    Expect(entry.has_value(), "no control '{}' is visible", control);
    // In window pixels from the top left, where a finger moving up has a falling y.
    const Vec2 center = Screen::Flip(entry->visibleRect.Center());
    const Vec2 reach = entry->visibleRect.Size() * REACH * step;
    const Vec2 from = center + reach;
    const Vec2 to = center - reach;
    samples.Sample(_driver, {.kind = WindowEvent::Kind::TouchDown, .position = from});
    const auto frames = static_cast<int>(SWIPE_SECONDS / drive::Driver::FRAME);
    for (int frame = 1; frame <= frames; ++frame) {
        const Vec2 at = glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        samples.Sample(_driver, {.kind = WindowEvent::Kind::TouchMove, .position = at});
    }
    samples.Sample(_driver, {.kind = WindowEvent::Kind::TouchUp, .position = to});
    Idle(samples, COAST_SECONDS);
}

void MenuCase::Idle(FrameSamples& samples, double seconds) {
    for (double left = seconds; left > 0; left -= drive::Driver::FRAME) samples.Sample(_driver);
}

}  // namespace vx::bench
