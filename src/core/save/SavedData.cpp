/*
 * Gives game code direct references to the records held by the running DataRuntimeManager. The
 * accessors go through SavedData::Get, so they need that manager to exist. The bag and the quests
 * are parts of the user record and are saved in its file.
 */
#include "core/save/SavedData.h"

#include "core/save/DataRuntimeManager.h"

namespace vx {

SavedData& SavedData::Get() {
    return DataRuntimeManager::Instance()->records;
}

UserDataRuntime& UserData() {
    return SavedData::Get().user;
}

UserBagDataRuntime& BagData() {
    return SavedData::Get().user.bag;
}

UserQuestDataRuntime& QuestData() {
    return SavedData::Get().user.userQuest;
}

WorldDataRuntime& WorldData() {
    return SavedData::Get().world;
}

TransformDataRuntime& TransformData() {
    return SavedData::Get().transform;
}

MinigameDataRuntime& MinigameData() {
    return SavedData::Get().minigame;
}

DailyDataRuntime& DailyData() {
    return SavedData::Get().daily;
}

AchievementListDataRuntime& AchievementListData() {
    return SavedData::Get().achievements;
}

UserOffer& UserOfferData() {
    return SavedData::Get().offer;
}

OtherDataRuntime& OtherData() {
    return SavedData::Get().other;
}

// The events are a service apart from SavedData, so clearing or reloading a record leaves the
// listeners in place.
SavedDataEvents& DataEvents() {
    return Service<SavedDataEvents>();
}

}  // namespace vx
