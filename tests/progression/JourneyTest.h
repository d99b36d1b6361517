#pragma once

#include "core/data/AchievementDataConfig.h"
#include "progression/journey/JourneyScreen.h"
#include "ui/GameplayTest.h"

namespace vx {

class AchievementTab;
class DailyRewardTab;

/// The real gameplay scene with the journey screen at hand.
class JourneyTest : public GameplayTest {
public:
    static AchievementTab& Achievements();

protected:
    /// Shows the screen and then a tab of it, as a player would.
    JourneyScreen& Open(int tab = JourneyScreen::QUEST_TAB);
    static DailyRewardTab& Calendar();

    /// The first achievement of the type in the shipped table, with its id.
    static int FirstOf(AchievementType type);
    static const AchievementDataConfig& Config(int id);
    /// The analytics and attribution events written so far whose names hold `part`, as "service name".
    std::vector<std::string> Events(std::string_view part) const;
};

}  // namespace vx
