#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"

namespace vx {

class BaseScreen;

/// What becomes of a screen once it is hidden.
enum class GUIScreenDisableMode { Disable, DestroyAfterSecond };

/// One full screen, and which bars show with it.
struct ScreenAsset {
    Template<BaseScreen> screenAsset;
    GUIScreenDisableMode disableMode = GUIScreenDisableMode::Disable;
    /// In seconds.
    int destroyAfterTime = 0;
    bool isEnableTop = false;
    bool isEnableBottom = false;
    /// Whether it hides the whole world behind it, which then need not be drawn.
    bool coversWorld = false;

    void Describe(Fields& f);
};

/// The full screens that the screen host shows.
class GUIAssetSO : public DataAsset {
public:
    ScreenAsset homeScreen;
    ScreenAsset battleScreen;
    ScreenAsset upgradeScreen;
    ScreenAsset jouneyScreen;
    ScreenAsset bagScreen;
    ScreenAsset mapScreen;
    ScreenAsset shopScreen;
    ScreenAsset shopIAPScreen;
    ScreenAsset rpsScreen;
    ScreenAsset fishingScreen;
    ScreenAsset minigameScreen;
    ScreenAsset nodeConnectScreen;
    ScreenAsset sortGameScreen;

    void Describe(Fields& f) override;
};

}  // namespace vx
