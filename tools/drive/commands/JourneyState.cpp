/*
 * Adds the progress of the journey's rewards to the state that the driver reports. Claim counts
 * come from the saved data and dots from the live interface, so each part is left out while its
 * source doesn't exist yet.
 */
#include <numeric>

#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "progression/journey/JourneyScreen.h"
#include "ui/home/BottomPanel.h"
#include "ui/host/GuiManager.h"

namespace vx::drive {

namespace {

bool IsSeen(const Ref<Object>& mark) {
    // A mark that is null, or whose parent is hidden, counts as unseen.
    return mark && mark->IsActiveInHierarchy();
}

/// The dots of the journey, and what the calendar and the achievements have paid. The dots are those on screen.
void DescribeJourney(Json& state) {
    if (!DataRuntimeManager::CheckIfExist() || !DataRuntimeManager::Instance()->InitDone()) return;
    const DailyRewardDataRuntime& calendar = DailyData().dailyRewardDataRuntime;
    state["daysClaimed"] = calendar.reciveCount;
    state["claimedToday"] = calendar.hasClaimedRewardToday;
    const auto& achievements = AchievementListData().listAchievementCompletionData;
    // Sums over all achievements: claims of 2, 0 and 3 give 5.
    state["tiersClaimed"] = std::accumulate(achievements.begin(), achievements.end(), 0,
                                            [](int sum, const auto& progress) { return sum + progress->reciveReward; });
    const Ref<GuiManager> gui = GuiManager::Instance();
    // The claim counts above stay in the state even without an interface.
    if (!gui) return;
    state["journeyDot"] = gui->bottomPanel && IsSeen(gui->bottomPanel->notifyJourney);
    std::string tabDots;
    if (const Ref<JourneyScreen> journey = gui->journeyScreen) {
        for (const auto& [name, dot] :
             {std::pair{"quest", journey->notifyQuest}, std::pair{"achievement", journey->notifyAchievememt},
              std::pair{"daily", journey->notifyDaily}}) {
            // The space goes only between names: quest and daily lit give "quest daily". No dots,
            // or no journey screen, leave it empty.
            if (IsSeen(dot)) tabDots += (tabDots.empty() ? "" : " ") + std::string(name);
        }
    }
    state["tabDots"] = tabDots;
}

const bool registered = AddState(DescribeJourney);

}  // namespace

}  // namespace vx::drive
