/*
 * Presents one plot and its countdown, and leaves the decisions to the callbacks it was given.
 * Starting, finishing and claiming report the site's id through them, and the look changes when
 * one of the SetDiggingSite methods is called. While selected, the site also holds one of the
 * screen's shared dialogs; without one, the text updates are skipped. Init comes first, since it
 * supplies the id, the end time and the callbacks.
 */
#include "minigames/digging/DiggingSite.h"

#include "base/Format.h"
#include "core/data/AssetsSO.h"
#include "core/services/LocalizationData.h"
#include "core/services/RealTimeCounter.h"
#include "core/services/VibrationExtension.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"
#include "minigames/digging/DiggingRules.h"
#include "minigames/digging/DiggingSceneManager.h"
#include "minigames/digging/DiggingScreen.h"
#include "minigames/digging/DiggingSiteDialog.h"
#include "minigames/digging/DiggingUIController.h"

namespace vx {

namespace {

constexpr float GIFT_SHAKE_SECONDS = 1;
constexpr Tweens::Shake GIFT_SHAKE{.strength = Vec3(0.5f), .vibrato = 10, .randomness = 90, .fadeOut = true};

std::string TimeLeftText(TimeSpan left) {
    // An end time already past gives a negative span, which is shown as zero.
    if (left < TimeSpan()) left = TimeSpan();
    return Format(AssetsSO::Instance()->localizationClaimIn->GetText(), left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace

VX_REGISTER(DiggingSite);

void DiggingSite::Describe(Fields& f) {
    f.Require("undigGameObject", undigGameObject);
    f.Require("diggingGameObject", diggingGameObject);
    f.Require("diggedGameObject", diggedGameObject);
    f.Require("targetSiteGameObject", targetSiteGameObject);
    f.Require("presentGameObject", presentGameObject);
    f.Require("giftTransform", giftTransform);
    f.Require("diggingDialogTransform", diggingDialogTransform);
    f.Require("diggingParticles", diggingParticles);
}

void DiggingSite::Init(int id, const DiggingSiteData& diggingSiteData, SiteAction onStartDigging,
                       SiteAction onFinishDigging, SiteAction onClampDigging) {
    _id = id;
    // Set ahead of the switch, because the digging case may show the time left, which is counted
    // from it.
    _timeCompleteDig = diggingSiteData.doneDiggingTime;
    _onStartDigging = std::move(onStartDigging);
    _onFinishDigging = std::move(onFinishDigging);
    _onClampDigging = std::move(onClampDigging);
    // Restores the look directly, so no callback fires for a dig that started or ended earlier.
    switch (diggingSiteData.diggingSiteState) {
        case DiggingSiteState::Normal: SetDiggingSiteNormal(); break;
        case DiggingSiteState::IsDigging: SetDiggingSiteIsDigging(); break;
        case DiggingSiteState::IsDugUnClaim: SetDiggingSiteIsDugUnClaim(); break;
        case DiggingSiteState::IsDugClaimed:
            SetDiggingSiteIsDugClaimed(diggingSiteData.rewardID, diggingSiteData.ammount, diggingSiteData.bagAssetType);
            break;
    }
    targetSiteGameObject->SetActive(false);
}

// The end time is stored before the report, so the callback can already read it through
// TimeCompleteDig.
void DiggingSite::StartDigging(DateTime doneDiggingTime) {
    _timeCompleteDig = doneDiggingTime;
    if (_onStartDigging) _onStartDigging(_id);
}

void DiggingSite::ResumeDigging(DateTime doneDiggingTime) {
    _timeCompleteDig = doneDiggingTime;
}

// With 4 hours left the new end is 2 hours from now, and a second call leaves 1 hour, at which
// IsLessThanHourToComplete turns true. Only the site's own end time changes here; the saved record
// is the caller's to update.
void DiggingSite::ReduceTimeDiggingInHalf() {
    _timeCompleteDig = DiggingRules::HalvedDoneTime(RealTimeCounter::Now(), _timeCompleteDig);
}

bool DiggingSite::IsLessThanHourToComplete() const {
    return DiggingRules::IsLessThanHourToComplete(RealTimeCounter::Now(), _timeCompleteDig);
}

void DiggingSite::OnDiggingUpdate(DateTime dateTime) {
    // The end moment itself counts as finished. Nothing here remembers that the finish was
    // reported, so the caller must stop the updates, or each further call reports it again.
    if (dateTime >= _timeCompleteDig) {
        if (_onFinishDigging) _onFinishDigging(_id);
        return;
    }
    ShowTimeLeft(dateTime);
}

void DiggingSite::ShowTimeLeft(DateTime now) {
    // An unselected site has no dialog, so its countdown runs on without text.
    if (HasDialog()) _diggingSiteDialog->SetTextDigging(TimeLeftText(_timeCompleteDig - now));
}

void DiggingSite::ClampDigging() {
    if (_onClampDigging) _onClampDigging(_id);
}

bool DiggingSite::HasDialog() const {
    return static_cast<bool>(_diggingSiteDialog);
}

void DiggingSite::OnSelectedSite(DiggingSiteState diggingSiteState, int rewardID, int ammount,
                                 BagAssetType bagAssetType) {
    // Call UnSelectedSite before selecting again: this overwrites the held dialog, and the earlier
    // one would stay open.
    _diggingSiteDialog = DiggingSceneManager::Instance()->diggingUIController->diggingScreen->GetNextDialog();
    DiggingSiteDialog& dialog = *_diggingSiteDialog;
    const AssetsSO& assets = *AssetsSO::Instance();
    switch (diggingSiteState) {
        case DiggingSiteState::Normal: dialog.SetTextDigging(assets.localizationExcavate->GetText()); break;
        // The time left comes with the next second.
        case DiggingSiteState::IsDigging: dialog.SetTextDigging(assets.localizationIsExcavating->GetText()); break;
        case DiggingSiteState::IsDugUnClaim:
            dialog.SetTextDigging(assets.localizationUnClaim->GetText());
            // A shake killed midway can leave the gift at an odd scale, so the scale returns to 1
            // before the next shake starts from it.
            Tweens::Kill(*giftTransform);
            giftTransform->SetLocalScale(1);
            Tweens::ShakeScale(*giftTransform, GIFT_SHAKE_SECONDS, GIFT_SHAKE);
            VibrationExtension::VibGiftBox();
            break;
        case DiggingSiteState::IsDugClaimed:
            dialog.SetRewardSprite(rewardID, static_cast<int>(bagAssetType), ammount);
            break;
    }
    // The target is set before the bubble opens, so that it follows this plot from the start.
    dialog.Init(&*diggingDialogTransform);
    dialog.SetEnable(true);
    targetSiteGameObject->SetActive(true);
}

// Also works on a site that is not selected: there is no dialog to close, and the marker just
// stays hidden.
void DiggingSite::UnSelectedSite() {
    if (HasDialog()) {
        _diggingSiteDialog->SetEnable(false);
        // Clearing the target freezes the bubble in place while it shrinks.
        _diggingSiteDialog->Init(nullptr);
    }
    // Letting go of the dialog keeps this site's countdown from writing into a bubble that another
    // site may hold by then.
    _diggingSiteDialog = nullptr;
    targetSiteGameObject->SetActive(false);
}

// Each state passes all five flags, so no part of the previous look is left visible.
void DiggingSite::ShowLook(bool particles, bool undug, bool digging, bool gift, bool dug) {
    diggingParticles->SetActive(particles);
    undigGameObject->SetActive(undug);
    diggingGameObject->SetActive(digging);
    presentGameObject->SetActive(gift);
    diggedGameObject->SetActive(dug);
}

void DiggingSite::SetDiggingSiteNormal() {
    ShowLook(false, true, false, false, false);
    if (HasDialog()) _diggingSiteDialog->SetTextDigging(AssetsSO::Instance()->localizationExcavate->GetText());
}

void DiggingSite::SetDiggingSiteIsDigging() {
    ShowLook(true, false, true, false, false);
    // A selected site shows its time at once and does not wait for the next update.
    ShowTimeLeft(RealTimeCounter::Now());
}

void DiggingSite::SetDiggingSiteIsDugUnClaim() {
    // The ground stays as it was during the dig; the particles stop and the gift appears.
    ShowLook(false, false, true, true, false);
    if (HasDialog()) _diggingSiteDialog->SetTextDigging(AssetsSO::Instance()->localizationUnClaim->GetText());
}

void DiggingSite::SetDiggingSiteIsDugClaimed(int rewardID, int ammount, BagAssetType bagAssetType) {
    ShowLook(false, false, false, false, true);
    if (HasDialog()) _diggingSiteDialog->SetRewardSprite(rewardID, static_cast<int>(bagAssetType), ammount);
}

}  // namespace vx
