/*
 * Gives the minigame records their member names in the save file, from MinigameDataRuntime down to
 * the single dig site.
 */
#include "core/save/records/MinigameDataRuntime.h"

#include "engine/fields/DateCodec.h"
#include "engine/fields/Fields.h"

namespace vx {

void DiggingSiteData::Describe(Fields& f) {
    f.Add("rewardID", rewardID);
    f.Add("diggingSiteState", diggingSiteState);
    f.Add("bagAssetType", bagAssetType);
    f.Add("ammount", ammount);
    f.Add("doneDiggingTime", doneDiggingTime);
}

void DiggingDataRuntime::Describe(Fields& f) {
    f.Add("diggingSiteDatas", diggingSiteDatas);
    f.Add("diggingTime", diggingTime);
    f.Add("hasPlayed", hasPlayed);
}

// Serves both the monster race and the sort game, which are aliases of this type, so a member
// added here appears in both.
void LevelGameDataRuntime::Describe(Fields& f) {
    f.Add("level", level);
    f.Add("hasPlayed", hasPlayed);
    f.Add("participate", participate);
}

void RPSAreaDataRuntime::Describe(Fields& f) {
    f.Add("winCount", winCount);
    f.Add("firstTimeInDay", firstTimeInDay);
    f.Add("hasPlayed", hasPlayed);
}

void MinigameDataRuntime::Describe(Fields& f) {
    f.Add("diggingDataRuntime", diggingDataRuntime);
    f.Add("monsterRaceDataRuntime", monsterRaceDataRuntime);
    f.Add("rpsDataRuntime", rpsDataRuntime);
    // When the text lacks this member, the sort game keeps its starting level of 1, while the race
    // starts at 0.
    f.Add("sortGameDataRuntime", sortGameDataRuntime);
}

}  // namespace vx
