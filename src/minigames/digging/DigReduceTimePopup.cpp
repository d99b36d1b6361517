/*
 * Offers a shorter dig in return for an ad and holds the action to run if the player accepts. The
 * popup neither plays the ad nor changes the dig; both are left to the action given to Init.
 */
#include "minigames/digging/DigReduceTimePopup.h"

#include "core/services/AudioManager.h"
#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(DigReduceTimePopup);

void DigReduceTimePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("textReduceTime", textReduceTime);
    f.Require("textWatchAds", textWatchAds);
    f.Require("localizeWatchAds", localizeWatchAds);
    f.Require("localizeCompleteExcavation", localizeCompleteExcavation);
    f.Require("localizeReduceHalfExcavation", localizeReduceHalfExcavation);
    f.Operation("OnClick_WatchAds", this, &DigReduceTimePopup::OnClick_WatchAds);
    f.Operation("OnClick_Close", this, &DigReduceTimePopup::OnClick_Close);
}

void DigReduceTimePopup::Init(Action onClaim, bool completeInstance) {
    _onClaim = std::move(onClaim);
    const Asset<Font>& font = FontHandler::GetFontAsset(true);
    textReduceTime->SetFont(font);
    textWatchAds->SetFont(font);
    textWatchAds->SetText("<sprite=0> " + localizeWatchAds->GetText());
    // The flag picks the wording only. What the ad does is decided by the controller once it has
    // been watched.
    textReduceTime->SetText(completeInstance ? localizeCompleteExcavation->GetText()
                                             : localizeReduceHalfExcavation->GetText());
}

void DigReduceTimePopup::OnClick_WatchAds() {
    // Taken out before closing, so the action survives whatever the popup does as it goes.
    Action onClaim = std::move(_onClaim);
    Close();
    if (onClaim) onClaim();
}

void DigReduceTimePopup::OnClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    // Declining releases the action, so nothing is left to run later.
    _onClaim = {};
    Close();
}

}  // namespace vx
