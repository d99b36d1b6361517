/*
 * Presents the saved character as soon as the screen is enabled and waits for the play button.
 * Init only stores the two callbacks; enabling calls the first before the character is set up, and
 * the button calls the second after the picture is taken down.
 */
#include "world/creation/ContinueScreen.h"

#include "core/data/AssetsSO.h"
#include "core/data/ViewAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "world/creation/CustomizeView.h"

namespace vx {

VX_REGISTER(ContinueScreen);

void ContinueScreen::Describe(Fields& f) {
    f.Require("buttonPlay", buttonPlay);
    f.Require("rawImage", rawImage);
    f.Require("customizeView", customizeView);
    f.Operation("OnClick_Play", this, &ContinueScreen::OnClick_Play);
}

void ContinueScreen::Init(Action onStartContinue, Action onCompleteContinue) {
    _onStartCustomize = std::move(onStartContinue);
    _onCompleteCustomize = std::move(onCompleteContinue);
}

void ContinueScreen::OnEnable() {
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
    Call(_onStartCustomize);
    // The gender is worked out from the saved outfit, so the two cannot disagree.
    const Gender gender = GenderOfOutfit(UserData().currentSkinID);
    customizeView->Show();
    customizeView->DespawnAllMonster();
    customizeView->ChangedPlayer(UserData().currentSkinID, gender);
    customizeView->SelectGender(gender);
    customizeView->ShowPlayer(gender);
}

void ContinueScreen::OnClick_Play() {
    rawImage->SetActive(false);
    // Lets go of the shared render texture; OnEnable assigns it again.
    rawImage->texture = {};
    buttonPlay->SetActive(false);
    Call(_onCompleteCustomize);
}

}  // namespace vx
