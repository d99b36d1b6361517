/*
 * Holds the interface's shared parts and switches them for the rest of the game: menus, overall
 * visibility, the marked tab, notices, coin effects and gift boxes. Callers reach it through
 * Instance, which goes by way of GameplaySceneManager. SetActiveTopMenu and SetActiveBottomMenu
 * record the wanted state as well as apply it, while the temporary calls switch only the object
 * and leave the record alone.
 */
#include "ui/host/GuiManager.h"

#include "core/services/FontHandler.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/upgrade/UpgradeDisplayPanel.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "ui/home/BottomPanel.h"
#include "ui/home/TopPanel.h"
#include "ui/home/TutBase.h"
#include "ui/host/ScreenKind.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "ui/rewards/GiftBoxPanel.h"
#include "world/objects/FoodCollection.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

constexpr float MATCH_PER_TALLNESS = 0.25f;
constexpr float MAX_MATCH = 0.5f;

VX_REGISTER(GuiManager);

Ref<GuiManager> GuiManager::Instance() {
    // Null without a GameplaySceneManager, so code that may run outside gameplay must check the
    // result.
    return GameplaySceneManager::CheckIfExist() ? GameplaySceneManager::Instance()->guiManager : nullptr;
}

void GuiManager::Describe(Fields& f) {
    f.Require("bottomPanel", bottomPanel);
    f.Require("topPanel", topPanel);
    f.Require("giftBoxPanel", giftBoxPanel);
    f.Require("upgradeDisplayPanel", upgradeDisplayPanel);
    f.Require("collectionPopup", collectionPopup);
    f.Require("expiredPopup", expiredPopup);
    f.Require("userOfferPopupGroups", userOfferPopupGroups);
    f.Require("tutBase", tutBase);
    f.Require("textNotify", textNotify);
    f.Require("screenHolder", screenHolder);
    f.Require("dontClickPanel", dontClickPanel);
    f.Require("canvasGroup", canvasGroup);
    f.Add("coincols", coincols);
}

void GuiManager::OnCreate() {
    canvas = GetObject().Require<Canvas>();
    // The match falls as the aspect grows and is capped: aspect 1 gives 0.25, 0.5 gives 0.5, and
    // 0.4 would give 0.625 but stays at 0.5.
    canvas->SetMatch(std::min(MATCH_PER_TALLNESS / Screen::Aspect(), MAX_MATCH));
}

void GuiManager::ShowGUI() {
    canvasGroup->SetAlpha(1);
    dontClickPanel->SetActive(false);
}

// ShowGUI undoes both steps; restoring the alpha alone would leave dontClickPanel active.
void GuiManager::HideGUI() {
    canvasGroup->SetAlpha(0);
    dontClickPanel->SetActive(true);
}

void GuiManager::SetActiveTopMenu(bool isActive) {
    _isTopMenuActive = isActive;
    topPanel->SetActive(_isTopMenuActive);
}

void GuiManager::SetActiveBottomMenu(bool isActive) {
    _isBottomMenuActive = isActive;
    bottomPanel->SetActive(_isBottomMenuActive);
}

void GuiManager::TempDisableTopMenu() {
    topPanel->SetActive(false);
}

void GuiManager::TempDisableBottomMenu() {
    bottomPanel->SetActive(false);
}

void GuiManager::ResumeTopMenu() {
    if (topPanel) topPanel->SetActive(true);
}

void GuiManager::SetTopMenu(GUIScreenType) {
    topPanel->SetTopButton(true, true);
}

void GuiManager::SetBottomMenu(GUIScreenType val) {
    const ScreenKind* kind = ScreenKind::Of(val);
    // A screen without a kind or a tab leaves the earlier tab marked.
    if (kind && kind->tab) bottomPanel->SetBottomButtonSelected(*kind->tab);
}

void GuiManager::ShowNotifyText(std::string message) {
    textNotify->SetFont(FontHandler::GetFontAsset(true));
    // Switched off and on again, so that a message arriving while another shows gets an activation
    // of its own.
    textNotify->SetActive(false);
    textNotify->SetText(std::move(message));
    textNotify->SetActive(true);
}

void GuiManager::FoodCoinCol(const Vec3& worldPos) {
    // Reuses the first effect that is not active. If all are busy, or there is no main camera, the
    // effect is skipped.
    const auto idle = std::ranges::find_if(coincols, [](const auto& effect) { return !effect->IsActive(); });
    const Camera* camera = Camera::Main();
    if (idle == coincols.end() || !camera) return;
    (*idle)->GetObject().SetPosition(canvas->ScreenToWorld(camera->WorldToScreen(worldPos)));
    (*idle)->SetActive(true);
}

void GuiManager::ShowOpenBoxScreen(int giftType, bool showAd, bool inBattle, int count) {
    // A box already on show stays: the new call neither replaces it nor counts towards an
    // achievement.
    if (giftBoxPanel->IsActive()) return;
    giftBoxPanel->Show(giftType, showAd, inBattle, count);

    using enum AchievementType;
    constexpr std::array ACHIEVEMENTS{OpenBoxCommon, OpenBoxRare, OpenBoxLegend};
    // giftType is the index and must be 0 to 2, as at() throws beyond that. A common box counts
    // once whatever the count: with count 3, type 0 reports 1 and type 1 reports 3.
    const AchievementType achievement = ACHIEVEMENTS.at(giftType);
    AchievementHandler::OnPerformAchievementQuest(achievement, achievement == OpenBoxCommon ? 1 : count);
}

}  // namespace vx
