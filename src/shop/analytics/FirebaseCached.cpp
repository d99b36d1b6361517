/*
 * Names the fields of the counters for the JSON text that FirebaseManager keeps in the settings.
 * Text saved earlier holds these names, so they have to stay as they are.
 */
#include "shop/analytics/FirebaseCached.h"

#include "engine/fields/Fields.h"

namespace vx {

void FirebaseCached::Describe(Fields& f) {
    f.Add("start_checkpoints", start_checkpoints);
    f.Add("end_checkpoints", end_checkpoints);
    f.Add("timeCountCacheds", timeCountCacheds);
    f.Add("openGame_checkpoints", openGame_checkpoints);
    f.Add("sessionStart", sessionStart);
    f.Add("battleStart", battleStart);
    f.Add("battleWin", battleWin);
    f.Add("battleLose", battleLose);
    // These three are compared together as one date. Their default of -1 matches no real day, so
    // the first session counts as a new day.
    f.Add("currentD", currentD);
    f.Add("currentM", currentM);
    f.Add("currentY", currentY);
    f.Add("totalDay", totalDay);
    f.Add("lastPoint", lastPoint);
    f.Add("firstIAP", firstIAP);
    f.Add("levelFishing", levelFishing);
    f.Add("totalRewarded", totalRewarded);
    f.Add("totalInters", totalInters);
    f.Add("totalRewardedDay", totalRewardedDay);
    f.Add("totalIntersDay", totalIntersDay);
    f.Add("totalUpgradeAds", totalUpgradeAds);
    f.Add("PlayMinigameSort", PlayMinigameSort);
    f.Add("PlayMinigameRace", PlayMinigameRace);
    f.Add("PlayMinigameFish", PlayMinigameFish);
}

}  // namespace vx
