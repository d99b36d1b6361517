#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::drive {
namespace {

/// Goes into a floor of a room of the current world, as its door would, and waits until the player is there.
Json Enter(Driver& driver, Arguments& arguments) {
    const int room = static_cast<int>(arguments.Number());
    const int floor = static_cast<int>(arguments.Number());
    arguments.End();
    Expect(GameplaySceneManager::CheckIfExist() && GameplaySceneManager::Instance()->player, "there is no player yet");
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    scene.targetRoomIndex = room;
    scene.targetRoomLayer = floor;
    scene.LoadTargetRoomMap();
    const Json arrived = Execute(driver, "until control=Settings 20");
    Expect(arrived.Get("ok").AsBool() && TransformData().currentIndoorID == room &&
               TransformData().currentIndoorLayer == floor,
           "the player did not arrive in room {}, floor {}", room, floor);
    return {};
}

const bool registered = AddCommand("enter", Enter);

}  // namespace
}  // namespace vx::drive
