/*
 * Identifies the GUI's screens; None comes first, so a zero-initialised value means no screen.
 */
#pragma once

namespace vx {

enum class GUIScreenType {
    None,
    HomeScreen,
    BattleScreen,
    UpgradeScreen,
    FishingScreen,
    BagScreen,
    NodeScreen,
    ShopScreen,
    ShopScreenIAP,
    RPSScreen,
    SortGameScreen,
    JourneyScreen,
    MapScreen,
    MinigameScreen,
};

}  // namespace vx
