#include "base/Format.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/save/records/UserBagDataRuntime.h"
#include "drive/Commands.h"

namespace vx::drive {

namespace {

/// What the player wears and the counted items, by id. Adds nothing until the save files have been read.
void DescribeBag(Json& state) {
    if (!DataRuntimeManager::CheckIfExist() || !DataRuntimeManager::Instance()->InitDone()) return;
    const UserDataRuntime& user = UserData();
    state["worn"] = Json::Members{{"hat", user.currentHatID},
                                  {"skin", user.currentSkinID},
                                  {"rod", user.currentRodID},
                                  {"vehicle", user.currentVehicleID}};
    Json items = Json::Members{};
    for (const auto& item : BagData().itemDatas) items[Format("{0}", item->id)] = item->count;
    state["items"] = std::move(items);
}

const bool registered = AddState(DescribeBag);

}  // namespace

}  // namespace vx::drive
