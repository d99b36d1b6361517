/*
 * Shows the chosen egg's element icon and the buttons that its caller asks for, and drops into
 * place on request. It listens to egg progress only while enabled.
 */
#include "progression/upgrade/UpgradeEggPanel.h"

#include "core/data/AssetsSO.h"
#include "core/data/GenerationAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float DROP_SECONDS = 1;

VX_REGISTER(UpgradeEggPanel);

void UpgradeEggPanel::Describe(Fields& f) {
    f.Add("timePanel", timePanel);
    f.Add("piecePanel", piecePanel);
    f.Require("eggGenIcon", eggGenIcon);
    f.Add("pieceIcon", pieceIcon);
    f.Add("eggDesTxt", eggDesTxt);
    f.Add("eggTimeTxt", eggTimeTxt);
    f.Add("eggProgressFill", eggProgressFill);
    f.Add("eggProgressTxt", eggProgressTxt);
    f.Require("getEggBtn", getEggBtn);
    f.Require("getNowBtn", getNowBtn);
    f.Require("openEggBtn", openEggBtn);
    f.Require("openNowBtn", openNowBtn);
    f.Require("panel", panel);
}

void UpgradeEggPanel::OnEnable() {
    DataEvents().eggProgressCallback.Add(this, &UpgradeEggPanel::OnEggProgress);
}

void UpgradeEggPanel::OnDisable() {
    DataEvents().eggProgressCallback.Remove(this, &UpgradeEggPanel::OnEggProgress);
}

void UpgradeEggPanel::Init(UpgradeEggCard::CardType cardType, int element) {
    type = cardType;
    id = element;
    const AssetsSO& assets = *AssetsSO::Instance();
    // An element outside the table is still stored in `id`, but the icon keeps its last sprite
    // instead of reading past the table.
    if (element >= 0 && element < assets.GetGenerationAssetCount()) {
        eggGenIcon->SetSprite(assets.GetGenerationAsset(element).icon);
    }
}

void UpgradeEggPanel::SetButtons(bool get, bool getNow, bool open, bool openNow) {
    getEggBtn->SetActive(get);
    getNowBtn->SetActive(getNow);
    openEggBtn->SetActive(open);
    openNowBtn->SetActive(openNow);
}

void UpgradeEggPanel::Animate() {
    // A move still running from an earlier call would fight the new one over the same position, so
    // it is ended first.
    Tweens::Kill(*panel);
    Vec2 at = panel->AnchoredPosition();
    // Only y is set and x is kept. The panel falls 13 units, from -560 to -573, and bounces as it
    // lands.
    at.y = START_Y;
    panel->SetAnchoredPosition(at);
    Tweens::AnchoredMove(*panel, Tweens::Axis::Y, REST_Y, DROP_SECONDS).SetEase(Ease::OutBounce);
}

}  // namespace vx
