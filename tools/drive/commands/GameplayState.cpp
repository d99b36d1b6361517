#include "base/Enum.h"
#include "drive/Commands.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/WorldMapController.h"
#include "ui/BaseScreen.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::drive {
namespace {

/// The class of the full screen that is up, or nothing.
std::string ScreenName() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    const BaseScreen* screen = gui ? gui->ActiveScreen() : nullptr;
    return screen && screen->IsActiveInHierarchy() ? TypeName(typeid(*screen)) : "";
}

std::string PlayerStateName() {
    return GameplaySceneManager::CheckIfExist() ? std::string(EnumName(GameplaySceneManager::Instance()->state)) : "";
}

void DescribeGameplay(Json& state) {
    state["screen"] = ScreenName();
    state["playerState"] = PlayerStateName();
    if (!GameplaySceneManager::CheckIfExist()) return;
    const GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    state["worldSpeed"] = scene.worldSpeed;
    // A scripted scene holds the player with a factor of 0.
    if (scene.player) state["playerSpeed"] = scene.player->bonusSpeed;
    // Those of the main map and of the room.
    if (const WorldMapController* maps = scene.worldMapController.Get()) {
        state["npcsShown"] =
            maps->mainMapController->npcHolder->IsActive() && maps->indoorMapController->npcHolder->IsActive();
    }
}

const bool registered = AddState(DescribeGameplay) &&
                        AddCondition("screen", [](const std::string& name) { return ScreenName() == name; }) &&
                        AddCondition("state", [](const std::string& name) { return PlayerStateName() == name; });

}  // namespace
}  // namespace vx::drive
