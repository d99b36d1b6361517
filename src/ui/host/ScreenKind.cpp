/*
 * Holds the constant table that ties a screen type to its asset, its field in the host, its music
 * volume and its tab. The host picks a row with Of or walks them with All, and then reads and
 * fills its own fields through the row's two slot functions, with no switch over types. Descriptor
 * goes on to the loaded assets, so it needs the AssetsSO instance to exist.
 */
#include "ui/host/ScreenKind.h"

#include "battle/ui/ZKRGuiManager.h"
#include "core/data/AssetsSO.h"
#include "map/screens/MapScreen.h"
#include "minigames/ballsort/SortGameScreen.h"
#include "minigames/fishing/FishingScreen.h"
#include "minigames/hub/MinigameScreen.h"
#include "minigames/nodeconnect/NodeConnectScreen.h"
#include "minigames/rps/RPSScreen.h"
#include "progression/bag/BagScreen.h"
#include "progression/journey/JourneyScreen.h"
#include "progression/upgrade/UpgradeScreen.h"
#include "shop/screens/ShopIAPScreen.h"
#include "shop/screens/ShopScreen.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

namespace {

using Type = GUIScreenType;
using Tab = BottomPanel::BottomButtonType;

constexpr float FULL = 1;
constexpr float DUCKED = 0.35f;

// Deduces the screen's class from the field, so that SLOT has to be given no more than the member.
template <class T>
void Fill(Ref<T>& field, Object& root) {
    // When Require throws, the assignment is not reached and the field keeps its old value.
    field = root.Require<T>();
}

// The member is a template argument, so the lambdas capture nothing and convert to plain function
// pointers, which lets the table be constexpr. The conversion to BaseScreen needs the full class
// of each screen, hence the includes above.
template <auto FIELD>
constexpr ScreenKind::Slot SLOT{[](const GuiManager& host) -> BaseScreen* { return (host.*FIELD).Get(); },
                                [](GuiManager& host, Object& root) { Fill(host.*FIELD, root); }};

// Columns are type, asset, field, music volume and tab; empty braces mean that the volume or tab
// stays as it was. The order of rows matters to GuiManager::ActiveScreen, which returns the first
// active one.
constexpr ScreenKind KINDS[]{
    {Type::HomeScreen, &GUIAssetSO::homeScreen, SLOT<&GuiManager::homeScreen>, FULL, Tab::HomeButton},
    {Type::BattleScreen, &GUIAssetSO::battleScreen, SLOT<&GuiManager::battleScreen>, {}, {}},
    {Type::UpgradeScreen, &GUIAssetSO::upgradeScreen, SLOT<&GuiManager::upgradeScreen>, DUCKED, Tab::UpgradeButton},
    {Type::FishingScreen, &GUIAssetSO::fishingScreen, SLOT<&GuiManager::fishingScreen>, DUCKED, {}},
    {Type::BagScreen, &GUIAssetSO::bagScreen, SLOT<&GuiManager::bagScreen>, DUCKED, Tab::BagButton},
    {Type::NodeScreen, &GUIAssetSO::nodeConnectScreen, SLOT<&GuiManager::nodeConnectScreen>, DUCKED, {}},
    {Type::ShopScreen, &GUIAssetSO::shopScreen, SLOT<&GuiManager::shopScreen>, DUCKED, {}},
    {Type::ShopScreenIAP, &GUIAssetSO::shopIAPScreen, SLOT<&GuiManager::shopIAPScreen>, DUCKED, Tab::ShopButton},
    {Type::RPSScreen, &GUIAssetSO::rpsScreen, SLOT<&GuiManager::rpsScreen>, DUCKED, {}},
    {Type::SortGameScreen, &GUIAssetSO::sortGameScreen, SLOT<&GuiManager::sortGameScreen>, DUCKED, {}},
    {Type::JourneyScreen, &GUIAssetSO::jouneyScreen, SLOT<&GuiManager::journeyScreen>, DUCKED, {}},
    {Type::MapScreen, &GUIAssetSO::mapScreen, SLOT<&GuiManager::mapScreen>, DUCKED, {}},
    {Type::MinigameScreen, &GUIAssetSO::minigameScreen, SLOT<&GuiManager::minigameScreen>, DUCKED, Tab::MinigameButton},
};

}  // namespace

std::span<const ScreenKind> ScreenKind::All() {
    return KINDS;
}

const ScreenKind* ScreenKind::Of(GUIScreenType type) {
    // The result points into the static table, so callers may keep it.
    const auto found = std::ranges::find(KINDS, type, &ScreenKind::type);
    return found == std::end(KINDS) ? nullptr : found;
}

const ScreenAsset& ScreenKind::Descriptor() const {
    // The unary star binds tighter than the member access: guiAssetSO is dereferenced first, and
    // `asset` then picks the field in it.
    return *AssetsSO::Instance()->guiAssetSO.*asset;
}

}  // namespace vx
