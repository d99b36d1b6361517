/*
 * Takes timed equipment whose time has run out off the player, removes it from the bag and lists
 * the lost pieces in one popup. While the component is enabled, RealTimeCounter calls
 * CheckExpiredItem with the current time. A call that comes while the player is not roaming
 * changes nothing, so an expired piece stays in the bag until a later call finds the player free.
 */
#include "core/save/ExpiredManager.h"

#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "engine/fields/Fields.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

// The player is tested first because TakeOff uses scene.player without a check of its own.
bool IsRoaming(const GameplaySceneManager& scene) {
    return scene.player && scene.canBattle &&
           (scene.state == GameState::BasicMovement || scene.state == GameState::Surfing);
}

// Each branch changes the user record before the redraw, which is given the new value. A skin
// falls back to the default one rather than to NONE, since the body needs a skin. A piece that is
// not worn matches no branch.
void TakeOff(int id, GameplaySceneManager& scene) {
    UserDataRuntime& user = UserData();
    if (user.currentHatID == id) {
        user.currentHatID = UserDataRuntime::NONE;
        scene.player->SpawnHat(user.currentHatID);
    } else if (user.currentRodID == id) {
        user.currentRodID = UserDataRuntime::NONE;
        scene.player->SpawnRod(user.currentRodID);
    } else if (user.currentSkinID == id) {
        user.currentSkinID = user.defaultSkinID;
        scene.ChangeCharacter();
    } else if (user.currentVehicleID == id) {
        user.currentVehicleID = UserDataRuntime::NONE;
        scene.player->SpawnVehicle(user.currentVehicleID);
    }
}

}  // namespace

VX_REGISTER(ExpiredManager);

void ExpiredManager::OnEnable() {
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &ExpiredManager::CheckExpiredItem);
}

void ExpiredManager::OnDisable() {
    // The counter can be gone before this component is disabled, and then there is nothing to
    // unregister from.
    if (!RealTimeCounter::CheckIfExist()) return;
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &ExpiredManager::CheckExpiredItem);
}

void ExpiredManager::CheckExpiredItem(DateTime now) {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene || !IsRoaming(*scene)) return;

    std::vector<CollectRewardPopup::Item> rows;
    // The pieces are gathered first, so that nothing leaves the bag while its timed equipment is
    // being walked. A piece that expires exactly at `now` counts as expired.
    for (const auto& piece : BagData().TimedEquipment()) {
        if (piece->expiredDate <= now) rows.push_back({.data0 = piece->id, .bagAssetType = BagAssetType::Equipment});
    }
    for (const CollectRewardPopup::Item& row : rows) {
        TakeOff(row.data0, *scene);
        BagData().RemoveEquipment(row.data0);
    }
    if (!rows.empty()) scene->guiManager->expiredPopup->Show(rows);
}

}  // namespace vx
