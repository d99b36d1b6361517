#include "core/data/Worlds.h"
#include "core/save/SavedData.h"
#include "engine/console/Console.h"
#include "engine/fields/Fields.h"
#include "map/controllers/WorldMapController.h"
#include "progression/achievements/AchievementHandler.h"
#include "shop/ads/AdsController.h"
#include "ui/home/BottomPanel.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

namespace {

MapDataRuntime& CurrentMap() {
    return *WorldData().GetMapDataRuntime(TransformData().currentWorldID);
}

void MoveToCity(int world) {
    GameplaySceneManager::Instance()->targetNextWorldIndex = std::clamp(world, 0, WORLD_COUNT - 1);
    GameplaySceneManager::Instance()->LoadTargetCityMap();
}

void SetNPCEnable(bool isEnabled) {
    GameplaySceneManager::Instance()->worldMapController->SetNpcsActive(isEnabled);
}

void UnlockAllTPCurrentWorld() {
    for (const auto& waypoint : CurrentMap().listTeleportWaypointDataRuntimes) waypoint->isActive = true;
}

void UnlockAllElevatorFloorCurrentIndoor() {
    for (const auto& floor : CurrentMap().listIndoorDataRuntime)
        floor->appearInElevator = floor->unlockInElevator = true;
}

void UnlockButton(OtherDataRuntime::Flag<bool>& isShown) {
    isShown = true;
    GameplaySceneManager::Instance()->guiManager->bottomPanel->RefreshBottomBar();
}

void CompleteMapAchievement() {
    OtherData().notifyAchievement = true;
    AchievementHandler::OnPerformAchievementQuest(AchievementType::CompleteMap, 1);
}

}  // namespace

/// Gives the developer console its commands. They change the same records as play does, and are saved with them.
class DebugIngameCommands : public Component {
    void OnStart() override {
        Console::Register("add_gold", "Add ammount of golds", [](int amount) { UserData().AddCoin(amount, ""); });
        Console::Register("add_food", "Add ammount of foods", [](int amount) { UserData().AddFood(amount, ""); });
        Console::Register("add_diamond", "Add ammount of diamonds",
                          [](int amount) { UserData().AddDiamond(amount, ""); });
        Console::Register("move_to_world", "Move To World", MoveToCity);
        Console::Register("enable_npc", "Enable NPC", SetNPCEnable);
        Console::Register("unlock_all_tp_current_world", "Unlock All Teleport Waypoint In Current Map",
                          UnlockAllTPCurrentWorld);
        Console::Register("unlock_all_elevator_current_indoor", "Unlock All Elevator Floor In Current Indoor",
                          UnlockAllElevatorFloorCurrentIndoor);
        Console::Register("give_skill_break", "Give Player Break Skill", [] { UserData().canBreaking = true; });
        Console::Register("give_skill_surf", "Give Player Surfing Skill", [] { UserData().canSurfing = true; });
        Console::Register("give_skill_teleport", "Give Player Teleport Skill",
                          [] { UserData().canTeleporting = true; });
        Console::Register("unlock_btn_map", "Unlock Button Map", [] { UnlockButton(OtherData().showMapBtn); });
        Console::Register("unlock_btn_upgrade", "Unlock Button Upgrade",
                          [] { UnlockButton(OtherData().showUpgradeBtn); });
        Console::Register("unlock_btn_shop", "", [] { UnlockButton(OtherData().showShopIAPBtn); });
        Console::Register("unlock_btn_bag", "Unlock Button Bag", [] { UnlockButton(OtherData().showBagBtn); });
        Console::Register("unlock_btn_journey", "Unlock Button Journey",
                          [] { UnlockButton(OtherData().showJourneyBtn); });
        Console::Register("complete_achievement_map", "Complete Map Achievemnt", CompleteMapAchievement);
        Console::Register("show_test_ads", "Show Test Ads", [] { AdsController::Instance()->ShowInter({}, ""); });
        Console::Register("show_test_rewards", "Show Test Rewards",
                          [] { AdsController::Instance()->ShowReward({}, ""); });
    }
};

VX_REGISTER(DebugIngameCommands);

}  // namespace vx
