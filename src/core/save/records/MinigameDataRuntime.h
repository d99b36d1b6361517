#pragma once

#include <vector>

#include "core/data/BagAssetType.h"
#include "core/save/records/MinigameParticipate.h"

namespace vx {

enum class DiggingSiteState { Normal, IsDigging, IsDugUnClaim, IsDugClaimed };

/// One dig site and the reward that lies in it.
struct DiggingSiteData {
    int rewardID = 0;
    DiggingSiteState diggingSiteState = DiggingSiteState::Normal;
    BagAssetType bagAssetType = BagAssetType::Item;
    int ammount = 0;
    DateTime doneDiggingTime;

    void Describe(Fields& f);
};

struct DiggingDataRuntime {
    /// In site order; empty until the first visit.
    std::vector<DiggingSiteData> diggingSiteDatas;
    /// Digs started today.
    int diggingTime = 0;
    bool hasPlayed = false;

    void Describe(Fields& f);
};

/// A minigame with levels and free plays.
struct LevelGameDataRuntime {
    int level = 0;
    bool hasPlayed = false;
    MinigameParticipate participate;

    void Describe(Fields& f);
};
using MonsterRaceDataRuntime = LevelGameDataRuntime;
using SortGameDataRuntime = LevelGameDataRuntime;

struct RPSAreaDataRuntime {
    int winCount = 0;
    bool firstTimeInDay = false;
    bool hasPlayed = false;

    void Describe(Fields& f);
};

struct MinigameDataRuntime {
    DiggingDataRuntime diggingDataRuntime;
    MonsterRaceDataRuntime monsterRaceDataRuntime;
    RPSAreaDataRuntime rpsDataRuntime;
    SortGameDataRuntime sortGameDataRuntime{.level = 1};

    void Describe(Fields& f);
};

}  // namespace vx
