/*
 * Fills the world map each time the screen is enabled: it sets up a panel, tab and lock for each
 * world, puts markers on the quest targets and then opens the map of the player's world. Tabs lead
 * to OnClick_ChangeMap, which keeps one panel active and points the scroll view at it. The
 * selected point lends its action to the shared button through SetButtonInteract, and
 * OnClick_Interaction runs it. The two tutorial methods wrap the same buttons in the home
 * tutorial.
 */
#include "map/screens/MapScreen.h"

#include "base/Log.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/fields/Fields.h"
#include "map/screens/MapPanel.h"
#include "map/screens/MinimapQuestStepIndicator.h"
#include "quest/driver/BaseQuestStep.h"
#include "quest/driver/QuestHandler.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(MapScreen);

void MapScreen::Describe(Fields& f) {
    f.Require("panelMaps", panelMaps);
    f.Require("buttonMaps", buttonMaps);
    f.Require("lockMaps", lockMaps);
    f.Require("viewPort", viewPort);
    f.Require("scrollRect", scrollRect);
    f.Require("questIndicatorPref", questIndicatorPref);
    f.Require("playerTransform", playerTransform);
    f.Require("btnBack", btnBack);
    f.Require("goBtnInteract", goBtnInteract);
    f.Require("btnInteract", btnInteract);
    f.Require("imageInteract", imageInteract);
    f.Operation("OnClick_ChangeMap", this, &MapScreen::OnClick_ChangeMap);
    f.Operation("OnClick_Interaction", this, &MapScreen::OnClick_Interaction);
    f.Operation("OnClick_Back", this, &MapScreen::OnClick_Back);
}

void MapScreen::OnEnable() {
    BaseScreen::OnEnable();
    const int current = TransformData().currentWorldID;
    // The three lists run in parallel by world index. A tab or lock list that is shorter than the
    // panels makes `at` throw here.
    for (int world = 0; world < std::ssize(panelMaps); ++world) {
        panelMaps[world]->Init(*this);
        if (world == current) panelMaps[world]->SetPlayerIndicator(*playerTransform);
        const bool isVisited = WorldData().GetMapDataRuntime(world)->completeIntroMap;
        buttonMaps.at(world)->SetInteractable(isVisited);
        lockMaps.at(world)->SetActive(!isVisited);
    }
    // Markers are kept between openings, so they are all hidden first and ShowQuestTargets
    // switches on as many as it needs. After five targets, an opening with two leaves the last
    // three hidden.
    for (const auto& marker : _listMinimapQuestIndicator) marker->SetActive(false);
    ShowQuestTargets();
    OtherData().notifyMap = false;
    OnClick_ChangeMap(current);
}

void MapScreen::ShowQuestTargets() {
    std::size_t used = 0;
    for (const Ref<BaseQuestStep>& step : QuestHandler::ListCurrentQuestStep()) {
        for (const NavigateCustomComponent& target : step->ListNavigateCustomComponent()) {
            const Object* onMap = target.navigateOnMap.Get();
            // The range check on mapID guards the panel lookup below; a target without an object
            // on the map has no place to be shown at.
            if (!target.IsNavigate() || !onMap || target.mapID < 0 || target.mapID >= std::ssize(panelMaps)) continue;
            // A marker is made only when the kept ones are used up: with two kept and three
            // targets, the third is instantiated.
            if (used == _listMinimapQuestIndicator.size())
                _listMinimapQuestIndicator.emplace_back(questIndicatorPref.Instantiate(&GetObject()));
            MinimapQuestStepIndicator& marker = *_listMinimapQuestIndicator[used++];
            marker.SetActive(true);
            panelMaps[target.mapID]->SetMinimapQuestIndicator(marker, *onMap);
            marker.SetQuestStep(*step);
        }
    }
}

// The index starts at -1, so the first call goes through, and a tap on the open tab changes
// nothing.
void MapScreen::OnClick_ChangeMap(int index) {
    if (index == _selectedIndex) return;
    // Its teleport must not stay on offer over another world's map.
    if (_selectedIndex >= 0) panelMaps[_selectedIndex]->SetCurrentInteraction(nullptr);
    scrollRect->content = panelMaps.at(index)->rectMap;
    _selectedIndex = index;
    for (int world = 0; world < std::ssize(panelMaps); ++world) {
        panelMaps[world]->SetActive(world == index);
        buttonMaps[world]->GetObject().Child(1).SetActive(world == index);
    }
}

void MapScreen::OnClick_Interaction() {
    // It runs a copy, because the action may call SetButtonInteract and replace the stored one
    // while it is still running.
    Call(Action(_onClickInteract));
}

void MapScreen::OnClick_Back() {
    GuiManager::Instance()->ShowHomeScreen();
    AudioManager::Instance()->PlaySoundBtnClose();
}

void MapScreen::SetButtonInteract(bool enable, const Asset<Sprite>& sprite, const Color& color, Action action) {
    goBtnInteract->SetActive(enable);
    // Switching off needs only the first argument: the picture, colour and action stay as they
    // were behind the hidden button.
    if (!enable) return;
    _onClickInteract = std::move(action);
    imageInteract->SetSprite(sprite);
    imageInteract->SetColor(color);
}

void MapScreen::ShowTutBack(Action onComplete) {
    GuiManager::Instance()->tutBase->Show(*btnBack, std::move(onComplete));
}

void MapScreen::ShowTutTeleport(Action onClickTeleport) {
    MapPanel& panel = *panelMaps.at(TransformData().currentWorldID);
    MinimapTeleport* point = panel.GetFirstMinimapTeleport();
    if (!point) {
        Log::Error("world {} has no teleport point to teach with", panel.worldID);
        // Without a point the callback runs at once, so that whoever waits for the lesson is not
        // left waiting.
        return Call(onClickTeleport);
    }
    point->SetTeleportTut();
    panel.SetTeleportTut(*point);
    // The lesson has two stages: the point's own button comes first, and its completion shows the
    // action button, which carries the caller's callback.
    GuiManager::Instance()->tutBase->Show(*point->interacableButton,
                                          Guard([this, onClickTeleport = std::move(onClickTeleport)] {
                                              GuiManager::Instance()->tutBase->Show(*btnInteract, onClickTeleport);
                                          }));
}

}  // namespace vx
