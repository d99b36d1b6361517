#pragma once

#include "core/save/records/AchievementListDataRuntime.h"
#include "core/save/records/DailyDataRuntime.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/save/records/TransformDataRuntime.h"
#include "core/save/records/UserDataRuntime.h"
#include "core/save/records/UserOffer.h"
#include "core/save/records/WorldDataRuntime.h"

/// The way to the player's progress: `UserData().AddCoin(5, "Chest")`. Changes are made in memory, and
/// DataRuntimeManager writes them out. A reference to a record stays valid for as long as the game runs.
namespace vx {

/// The eight records, one for each save file.
struct SavedData {
    UserDataRuntime user;
    WorldDataRuntime world;
    TransformDataRuntime transform;
    MinigameDataRuntime minigame;
    DailyDataRuntime daily;
    AchievementListDataRuntime achievements;
    UserOffer offer;
    OtherDataRuntime other;

    /// Those of the running DataRuntimeManager. Throws when there is none.
    static SavedData& Get();
};

UserDataRuntime& UserData();
UserBagDataRuntime& BagData();
UserQuestDataRuntime& QuestData();
WorldDataRuntime& WorldData();
TransformDataRuntime& TransformData();
MinigameDataRuntime& MinigameData();
DailyDataRuntime& DailyData();
AchievementListDataRuntime& AchievementListData();
UserOffer& UserOfferData();
OtherDataRuntime& OtherData();

/// What screens listen to while they are shown.
struct SavedDataEvents {
    /// Raised after the balance has changed, with the amount added.
    Callbacks<int> coinChangedCallback;
    Callbacks<int> foodChangedCallback;
    Callbacks<int> diamondChangedCallback;
    /// The countdown of the upgrade screen's ad button has ended.
    Callbacks<> showAdsBtnCallback;
    /// The whole seconds left of that countdown.
    Callbacks<int> updateAdsTimeRemain;
    Callbacks<int> eggProgressCallback;
};

SavedDataEvents& DataEvents();

}  // namespace vx
