#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::drive {
namespace {

std::vector<int> Ids(Arguments& arguments) {
    std::vector<int> ids;
    while (!arguments.IsEmpty()) ids.push_back(static_cast<int>(arguments.Number()));
    Expect(!ids.empty(), "it needs the ids of pieces of equipment");
    for (const int id : ids) Expect(AssetsSO::Instance()->IsEquipmentAsset(id), "{} is no piece of equipment", id);
    return ids;
}

/// Puts pieces of equipment in the bag for good, as a gift of the story would.
Json Give(Driver& driver, Arguments& arguments) {
    for (const int id : Ids(arguments)) BagData().AddEquipment(id);
    driver.Step();
    return {};
}

/// Wears pieces from the bag and dresses the player in them, as closing the bag does.
Json Wear(Driver& driver, Arguments& arguments) {
    const std::vector<int> ids = Ids(arguments);
    for (const int id : ids) Expect(BagData().GetEquipment(id) != nullptr, "the bag holds no {}", id);
    Expect(GameplaySceneManager::CheckIfExist() && GameplaySceneManager::Instance()->player, "there is no player yet");
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    const int skin = UserData().currentSkinID;
    for (const int id : ids) UserData().UpdateEquipmentSlot(id);
    if (UserData().currentSkinID != skin) scene.ChangeCharacter();
    scene.player->SpawnHat(UserData().currentHatID);
    scene.player->SpawnVehicle(UserData().currentVehicleID);
    driver.Step();
    return {};
}

const bool registered = AddCommand("give", Give) && AddCommand("wear", Wear);

}  // namespace
}  // namespace vx::drive
