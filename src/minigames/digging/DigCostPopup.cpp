/*
 * Fills in the terms of a dig and holds the caller's action until the player answers. Init shows
 * either the coin price or the ad label next to the duration. Accepting closes the popup and then
 * runs the action; declining drops it unrun.
 */
#include "minigames/digging/DigCostPopup.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "core/services/AudioManager.h"
#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(DigCostPopup);

void DigCostPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("textTime", textTime);
    f.Require("textPrice", textPrice);
    f.Require("textAds", textAds);
    f.Require("excavateInLocalization", excavateInLocalization);
    f.Require("watchAdsLocalization", watchAdsLocalization);
    f.Operation("OnButtonClick_Dig", this, &DigCostPopup::OnButtonClick_Dig);
    f.Operation("OnButtonClick_Close", this, &DigCostPopup::OnButtonClick_Close);
}

void DigCostPopup::Init(bool isAds, int cost, float minutes, Action onClick) {
    _isAds = isAds;
    _onClickDigButton = std::move(onClick);
    const Asset<Font>& font = FontHandler::GetFontAsset(true);
    textTime->SetFont(font);
    textAds->SetFont(font);
    // The length is split into clock parts: 90.5 minutes read as 1 hour, 30 minutes and 30
    // seconds.
    const TimeSpan duration = TimeSpan::FromMinutes(minutes);
    textTime->SetText(
        Format(excavateInLocalization->GetText(), duration.Hours(), duration.Minutes(), duration.Seconds()));
    // Both labels are switched each time, so a popup opened again does not keep the label of its
    // last offer.
    textPrice->SetActive(!isAds);
    textAds->SetActive(isAds);
    if (isAds) {
        textAds->SetText("<sprite=0> " + watchAdsLocalization->GetText());
    } else {
        textPrice->SetText(Format("{0}<sprite=0>", cost));
    }
}

void DigCostPopup::OnButtonClick_Dig() {
    AudioManager::Instance()->PlaySoundBtnClose();
    // Closed first, so that what the dig opens stays open.
    Action onClick = std::move(_onClickDigButton);
    Close();
    // Runs from the local copy, so an action that calls Init on this popup cannot replace itself
    // while running.
    if (onClick) onClick();
}

void DigCostPopup::OnButtonClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    _onClickDigButton = {};
    Close();
}

}  // namespace vx
