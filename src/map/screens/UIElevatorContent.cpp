/*
 * Builds the elevator's list of floors and slides it in and out. Init reuses one button per floor,
 * shows those that the save lets appear, and marks the ones that the followed quest leads to. A
 * press stores the button's floor on the scene manager and starts the load. DoShow and DoHide
 * animate the panel, whereas Settle places it at once.
 */
#include "map/screens/UIElevatorContent.h"

#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "map/format/FloorName.h"
#include "map/format/WorldTextAssetsSO.h"
#include "quest/driver/BaseQuestStep.h"
#include "quest/driver/QuestHandler.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

// Both positions share the same height, so the slide is purely horizontal: x goes from 330 to 0
// and back.
const Vec2 HIDE_POS{330, 100};
const Vec2 SHOW_POS{0, 100};
constexpr float SLIDE_SECONDS = 0.5f;

VX_REGISTER(UIElevatorFloorComponent);
VX_REGISTER(UIElevatorContent);

void UIElevatorFloorComponent::Describe(Fields& f) {
    f.Require("imageIndicator", imageIndicator);
    f.Require("imageBtn", imageBtn);
    f.Require("textFloor", textFloor);
    f.Require("btnInteract", btnInteract);
    f.Operation("OnButton_GoToLayer", this, &UIElevatorFloorComponent::OnButton_GoToLayer);
}

void UIElevatorFloorComponent::Init(int indoorLayer, bool canInteract, const Asset<Sprite>& btnSprite) {
    _indoorLayer = indoorLayer;
    imageBtn->SetSprite(btnSprite);
    textFloor->SetText(FloorName(indoorLayer));
    btnInteract->SetInteractable(canInteract);
}

void UIElevatorFloorComponent::SetIndicatorQuest(bool val) {
    imageIndicator->SetActive(val);
}

void UIElevatorFloorComponent::OnButton_GoToLayer() {
    // The floor has to be stored before the load starts, because the load call itself is given no
    // floor.
    GameplaySceneManager::Instance()->targetRoomLayer = _indoorLayer;
    GameplaySceneManager::Instance()->LoadTargetRoomLayer(true);
}

void UIElevatorContent::Describe(Fields& f) {
    f.Require("floorButton", floorButton);
    f.Require("spriteElevatorBtns", spriteElevatorBtns);
    f.Require("scrollRect", scrollRect);
}

void UIElevatorContent::Init(int mapID, int indoorID, int indoorLayer) {
    const auto& rooms = AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO->indoorTextAssetDatas;
    const auto floorCount = std::ssize(rooms.at(indoorID).indoorLayerTextAssets);
    // The list only grows, and a button's index is its floor. After a building with five floors,
    // one with three leaves buttons 3 and 4 hidden.
    while (std::ssize(_listUIElevator) < floorCount)
        _listUIElevator.emplace_back(floorButton.Instantiate(&scrollRect->content->GetObject()));
    for (const auto& button : _listUIElevator) button->SetActive(false);

    for (int floor = 0; floor < floorCount; ++floor) {
        const auto saved = WorldData().GetMapDataRuntime(mapID)->GetIndoorDataRuntime(indoorID, floor);
        if (!saved->appearInElevator) continue;
        UIElevatorFloorComponent& button = *_listUIElevator[floor];
        button.SetActive(true);
        // The player's own floor is listed but can't be pressed.
        button.Init(floor, saved->unlockInElevator && floor != indoorLayer,
                    spriteElevatorBtns[floor % spriteElevatorBtns.size()]);
        // A reused button may still carry the mark of an earlier visit, so it is cleared before
        // the targets are gone through.
        button.SetIndicatorQuest(false);
    }
    // A target elsewhere is reached by leaving, which is on floor 0.
    for (const Ref<BaseQuestStep>& step : QuestHandler::ListCurrentQuestStep()) {
        if (!step->IsNavigated()) continue;
        for (const NavigateCustomComponent& target : step->ListNavigateCustomComponent()) {
            if (!target.IsNavigate()) continue;
            const int floor = target.IsMatchIndoorID(mapID, indoorID) ? target.indoorLayer : 0;
            // A target on a floor that is not listed gets no mark, since its button is hidden.
            if (floor >= 0 && floor < floorCount && _listUIElevator[floor]->IsActive())
                _listUIElevator[floor]->SetIndicatorQuest(true);
        }
    }
}

void UIElevatorContent::DoShow() {
    // A hide that is still sliding would switch the object off at its end, so it is stopped before
    // the panel is shown.
    Tweens::KillWithComponents(GetObject());
    SetActive(true);
    Tweens::AnchoredMove(RectTransform::Of(GetObject()), SHOW_POS, SLIDE_SECONDS).SetEase(Ease::InOutBack);
}

void UIElevatorContent::DoHide() {
    Tweens::KillWithComponents(GetObject());
    Tweens::AnchoredMove(RectTransform::Of(GetObject()), HIDE_POS, SLIDE_SECONDS)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { SetActive(false); });
}

void UIElevatorContent::Settle(bool isShown) {
    Tweens::KillWithComponents(GetObject());
    SetActive(isShown);
    RectTransform::Of(GetObject()).SetAnchoredPosition(isShown ? SHOW_POS : HIDE_POS);
}

}  // namespace vx
