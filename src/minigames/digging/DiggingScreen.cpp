/*
 * Runs the dig screen: Init puts the tap catcher up and the dialogs away, and later calls fill a
 * popup before they show it. The two site dialogs are lent out in turn, with one flag to remember
 * which is next. The leave button plays its click and asks for the additive dig scene to be
 * unloaded.
 */
#include "minigames/digging/DiggingScreen.h"

#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/fields/Fields.h"
#include "minigames/digging/DigCostPopup.h"
#include "minigames/digging/DigReduceTimePopup.h"
#include "minigames/digging/DigRewardPopup.h"
#include "minigames/digging/DiggingInputReciveUI.h"
#include "minigames/digging/DiggingSiteDialog.h"

namespace vx {

VX_REGISTER(DiggingScreen);

void DiggingScreen::Describe(Fields& f) {
    f.Require("diggingReciveUI", diggingReciveUI);
    f.Require("diggingSiteDialog0", diggingSiteDialog0);
    f.Require("diggingSiteDialog1", diggingSiteDialog1);
    f.Require("digCostPopup", digCostPopup);
    f.Require("digReduceTimePopup", digReduceTimePopup);
    f.Require("digRewardPopup", digRewardPopup);
    f.Operation("OnClick_FinishDigging", this, &DiggingScreen::OnClick_FinishDigging);
}

void DiggingScreen::Init() {
    diggingReciveUI->SetActive(true);
    digCostPopup->SetActive(false);
    digRewardPopup->SetActive(false);
    for (DiggingSiteDialog* dialog : {diggingSiteDialog0.Get(), diggingSiteDialog1.Get()}) {
        // With no target the dialog's late update returns at once, so an unused dialog stays where
        // it is.
        dialog->Init(nullptr);
        // Hidden directly, because SetEnable(false) would leave it visible for the half second of
        // its shrinking.
        dialog->dialogTransform->SetActive(false);
    }
}

DiggingSiteDialog& DiggingScreen::GetNextDialog() {
    // The flag starts false, so the calls give dialog 0, 1, 0 and so on.
    DiggingSiteDialog& dialog = _nextDialog ? *diggingSiteDialog1 : *diggingSiteDialog0;
    _nextDialog = !_nextDialog;
    return dialog;
}

void DiggingScreen::ShowDigCostPopup(bool isAds, int cost, float minutes, Action onClick) {
    digCostPopup->Init(isAds, cost, minutes, std::move(onClick));
    digCostPopup->Show();
}

void DiggingScreen::ShowDigReduceTimePopup(Action onClaim, bool claimInstantly) {
    digReduceTimePopup->Init(std::move(onClaim), claimInstantly);
    digReduceTimePopup->Show();
}

void DiggingScreen::ShowDigRewardPopup(int rewardID, int ammount, int bagAssetType) {
    digRewardPopup->Init(rewardID, ammount, bagAssetType);
    digRewardPopup->Show();
}

void DiggingScreen::OnClick_FinishDigging() {
    AudioManager::Instance()->PlaySoundBtnClick();
    SingletonSceneManager::Instance()->UnloadAdditiveDiggingScene();
}

}  // namespace vx
