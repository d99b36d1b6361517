/*
 * Puts the saved minigame data back to its start-of-day state in place, and does nothing unless a
 * reset is asked for.
 */
#include "core/startup/MinigameHandler.h"

#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"

namespace vx {

namespace {

// Shared by the two games with levels, which differ in their first one: 0 for the race, 1 for the
// sort game.
void Restart(LevelGameDataRuntime& game, int firstLevel) {
    game.participate.timeCanParticipateFree = RealTimeCounter::Now();
    game.participate.freeLeftCount = MinigameParticipate::MAX_FREE_PLAYS;
    game.level = firstLevel;
}

}  // namespace

void MinigameHandler::Init(bool reset) {
    if (!reset) return;
    MinigameDataRuntime& games = MinigameData();
    for (DiggingSiteData& site : games.diggingDataRuntime.diggingSiteDatas) {
        const DiggingSiteState state = site.diggingSiteState;
        // Sites in these two states keep their data over the reset; all others return to their
        // defaults.
        if (state != DiggingSiteState::IsDigging && state != DiggingSiteState::IsDugUnClaim) site = {};
    }
    games.diggingDataRuntime.diggingTime = 0;
    games.rpsDataRuntime.firstTimeInDay = true;
    Restart(games.monsterRaceDataRuntime, 0);
    Restart(games.sortGameDataRuntime, 1);
}

}  // namespace vx
