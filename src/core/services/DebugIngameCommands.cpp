/*
 * Offers cheats for testing as console commands. Each command is a free function that changes the
 * saved records or calls a running controller, and the component at the end registers them all by
 * name when it starts. Moving between worlds, switching NPCs and unlocking buttons go through the
 * GameplaySceneManager instance, so those commands need one to exist.
 */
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

// Looked up anew on each call, because the current world changes as the player travels. The world
// must have a runtime record, as the result is dereferenced at once.
MapDataRuntime& CurrentMap() {
    return *WorldData().GetMapDataRuntime(TransformData().currentWorldID);
}

void AddGold(int amount) {
    UserData().AddCoin(amount, "");
}

void AddFood(int amount) {
    UserData().AddFood(amount, "");
}

void AddDiamond(int amount) {
    UserData().AddDiamond(amount, "");
}

void MoveToCity(int world) {
    // Worlds count from 0, and a number outside the range goes to the nearest end: -1 loads world
    // 0, and a number that is too large loads the last one. The target has to be set before
    // LoadTargetCityMap, which takes no argument.
    GameplaySceneManager::Instance()->targetNextWorldIndex = std::clamp(world, 0, WORLD_COUNT - 1);
    GameplaySceneManager::Instance()->LoadTargetCityMap();
}

void SetNPCEnable(bool isEnabled) {
    // The argument is passed straight on, so the same command also switches the NPCs off.
    GameplaySceneManager::Instance()->worldMapController->SetNpcsActive(isEnabled);
}

void UnlockAllTPCurrentWorld() {
    // Touches only the current world's waypoints; those of other worlds need a move there first.
    for (const auto& waypoint : CurrentMap().listTeleportWaypointDataRuntimes) waypoint->isActive = true;
}

void UnlockAllElevatorFloorCurrentIndoor() {
    // Covers every indoor entry of the current map, and sets both flags on each, so that a floor
    // is listed as well as unlocked.
    for (const auto& floor : CurrentMap().listIndoorDataRuntime)
        floor->appearInElevator = floor->unlockInElevator = true;
}

void GiveUserSkillBreak() {
    // Like the other two skill commands, this only raises a flag in the user's record. No command
    // here lowers it again.
    UserData().canBreaking = true;
}

void GiveUserSkillSurf() {
    UserData().canSurfing = true;
}

void GiveUserSkillTeleport() {
    UserData().canTeleporting = true;
}

// Shared by the button commands below. The flag comes by reference, so the write lands in the
// record itself, and it is set before the refresh so that the bottom bar is redrawn with the new
// value.
void UnlockButton(OtherDataRuntime::Flag<bool>& isShown) {
    isShown = true;
    GameplaySceneManager::Instance()->guiManager->bottomPanel->RefreshBottomBar();
}

void UnlockButtonMap() {
    UnlockButton(OtherData().showMapBtn);
}

void UnlockButtonUpgrade() {
    UnlockButton(OtherData().showUpgradeBtn);
}

void UnlockButtonShop() {
    UnlockButton(OtherData().showShopIAPBtn);
}

void UnlockButtonBag() {
    UnlockButton(OtherData().showBagBtn);
}

void UnlockButtonJourney() {
    UnlockButton(OtherData().showJourneyBtn);
}

void CompleteMapAchievement() {
    OtherData().notifyAchievement = true;
    // Reports one completed map to the achievements, whether or not the player has completed one.
    AchievementHandler::OnPerformAchievementQuest(AchievementType::CompleteMap, 1);
}

void TestAds() {
    AdsController::Instance()->ShowInter({}, "");
}

void TestReward() {
    AdsController::Instance()->ShowReward({}, "");
}

}  // namespace

/// Gives the developer console its commands. They change the same records as play does, and are saved with them.
class DebugIngameCommands : public Component {
    // The handlers differ in their parameters, and these decide what a command takes: add_gold
    // needs a whole number, enable_npc a bool, and the unlock commands nothing.
    void OnStart() override {
        Console::Register("add_gold", "Add ammount of golds", AddGold);
        Console::Register("add_food", "Add ammount of foods", AddFood);
        Console::Register("add_diamond", "Add ammount of diamonds", AddDiamond);
        Console::Register("move_to_world", "Move To World", MoveToCity);
        Console::Register("enable_npc", "Enable NPC", SetNPCEnable);
        Console::Register("unlock_all_tp_current_world", "Unlock All Teleport Waypoint In Current Map",
                          UnlockAllTPCurrentWorld);
        Console::Register("unlock_all_elevator_current_indoor", "Unlock All Elevator Floor In Current Indoor",
                          UnlockAllElevatorFloorCurrentIndoor);
        Console::Register("give_skill_break", "Give Player Break Skill", GiveUserSkillBreak);
        Console::Register("give_skill_surf", "Give Player Surfing Skill", GiveUserSkillSurf);
        Console::Register("give_skill_teleport", "Give Player Teleport Skill", GiveUserSkillTeleport);
        Console::Register("unlock_btn_map", "Unlock Button Map", UnlockButtonMap);
        Console::Register("unlock_btn_upgrade", "Unlock Button Upgrade", UnlockButtonUpgrade);
        Console::Register("unlock_btn_shop", "", UnlockButtonShop);
        Console::Register("unlock_btn_bag", "Unlock Button Bag", UnlockButtonBag);
        Console::Register("unlock_btn_journey", "Unlock Button Journey", UnlockButtonJourney);
        Console::Register("complete_achievement_map", "Complete Map Achievemnt", CompleteMapAchievement);
        Console::Register("show_test_ads", "Show Test Ads", TestAds);
        Console::Register("show_test_rewards", "Show Test Rewards", TestReward);
    }
};

VX_REGISTER(DebugIngameCommands);

}  // namespace vx
