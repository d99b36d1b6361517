/*
 * Gives the progression tests their way into the running gameplay scene: opening the journey
 * screen on a tab, finding its achievement and calendar tabs, looking up achievement rows and
 * reading back the logged events. Achievement ids are row indexes here, so what FirstOf returns
 * can go straight to Config.
 */
#include "progression/JourneyTest.h"

#include <fstream>

#include "base/Json.h"
#include "core/data/DataConfigManager.h"
#include "progression/achievements/AchievementTab.h"
#include "progression/daily/DailyRewardTab.h"

namespace vx {

JourneyScreen& JourneyTest::Open(int tab) {
    Gui().ShowJourneyScreen();
    RunFor(1);
    JourneyScreen& screen = *Gui().journeyScreen;
    // The quest tab needs no press, because the screen starts on it at each showing.
    if (tab == JourneyScreen::ACHIEVEMENT_TAB) Press("AchievementTab");
    if (tab == JourneyScreen::DAILY_TAB) Press("DailyTab");
    return screen;
}

AchievementTab& JourneyTest::Achievements() {
    return *Gui().journeyScreen->GetObject().GetInChildren<AchievementTab>();
}

DailyRewardTab& JourneyTest::Calendar() {
    return *Gui().journeyScreen->GetObject().GetInChildren<DailyRewardTab>();
}

int JourneyTest::FirstOf(AchievementType type) {
    const auto& table = DataConfigManager::Instance()->AchievementDataConfigs();
    const auto found = std::ranges::find(table, type, &AchievementDataConfig::type);
    // Checked before the subtraction, since the end iterator would otherwise give an id one past
    // the last row.
    Expect(found != table.end(), "the table has no achievement of that type");
    return static_cast<int>(found - table.begin());
}

const AchievementDataConfig& JourneyTest::Config(int id) {
    return DataConfigManager::Instance()->AchievementDataConfigs().at(id);
}

std::vector<std::string> JourneyTest::Events(std::string_view part) const {
    std::ifstream file(platform->dataFolder / "events.jsonl");
    std::vector<std::string> found;
    // Each line is one JSON object. The file is read from its start on each call, so the result
    // holds earlier events too, in the order written.
    for (std::string text; std::getline(file, text);) {
        const Json event = Json::Parse(text);
        const std::string name = event.Get("name").AsText();
        if (name.find(part) != std::string::npos) found.push_back(event.Get("service").AsText() + " " + name);
    }
    return found;
}

}  // namespace vx
