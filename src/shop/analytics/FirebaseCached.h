#pragma once

#include <string>
#include <vector>

namespace vx {

class Fields;

/// The counters behind the analytics events, kept in the settings store.
struct FirebaseCached {
    /// What is reported once, and has been.
    std::vector<std::string> start_checkpoints, end_checkpoints;
    std::vector<int> timeCountCacheds, openGame_checkpoints;

    int sessionStart = 0;
    int battleStart = 0, battleWin = 0, battleLose = 0;
    /// The date of the last session, by the device's clock.
    int currentD = -1, currentM = -1, currentY = -1;
    int totalDay = 0;
    /// The last NPC that the player dealt with.
    std::string lastPoint = "none";
    /// No purchase has been reported yet.
    bool firstIAP = true;
    int levelFishing = 0;
    int totalRewarded = 0, totalInters = 0;
    int totalRewardedDay = 0, totalIntersDay = 0;
    int totalUpgradeAds = 0;
    int PlayMinigameSort = 0, PlayMinigameRace = 0, PlayMinigameFish = 0;

    void Describe(Fields& f);
};

}  // namespace vx
