/*
 * Describes the full screens, each a named field of the same ScreenAsset form. Adding a screen
 * takes both a member in GUIAssetSO and a line in its Describe.
 */
#include "core/data/GUIAssetSO.h"

#include "engine/fields/Fields.h"
#include "ui/BaseScreen.h"

namespace vx {

VX_REGISTER(GUIAssetSO);

void ScreenAsset::Describe(Fields& f) {
    f.Require("screenAsset", screenAsset);
    // From here on the struct supplies starting values: Disable, 0 seconds, and false for the
    // three flags.
    f.Add("disableMode", disableMode);
    f.Add("destroyAfterTime", destroyAfterTime);
    f.Add("isEnableTop", isEnableTop);
    f.Add("isEnableBottom", isEnableBottom);
    f.Add("coversWorld", coversWorld);
}

void GUIAssetSO::Describe(Fields& f) {
    f.Add("homeScreen", homeScreen);
    f.Add("battleScreen", battleScreen);
    f.Add("upgradeScreen", upgradeScreen);
    f.Add("jouneyScreen", jouneyScreen);
    f.Add("bagScreen", bagScreen);
    f.Add("mapScreen", mapScreen);
    f.Add("shopScreen", shopScreen);
    f.Add("shopIAPScreen", shopIAPScreen);
    f.Add("rpsScreen", rpsScreen);
    f.Add("fishingScreen", fishingScreen);
    f.Add("minigameScreen", minigameScreen);
    f.Add("nodeConnectScreen", nodeConnectScreen);
    f.Add("sortGameScreen", sortGameScreen);
}

}  // namespace vx
