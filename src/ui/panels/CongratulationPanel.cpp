/*
 * Shows the character view on enabling and hides the markers for as long as the panel is up.
 */
#include "ui/panels/CongratulationPanel.h"

#include "core/data/AssetsSO.h"
#include "core/data/ViewAssetSO.h"
#include "core/template/Timer.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "ui/WorldCover.h"

namespace vx {

constexpr float TAP_DELAY = 2;

VX_REGISTER(CongratulationPanel);

void CongratulationPanel::Describe(Fields& f) {
    f.Require("tapBtn", tapBtn);
    f.Require("drawImage", drawImage);
}

void CongratulationPanel::OnEnable() {
    drawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
    WorldCover::SetMarkersShown(false);
    // The last showing may have left the button on, so it is hidden again before the delay starts.
    tapBtn->SetActive(false);
    Timer::Schedule(
        this, TAP_DELAY, [this] { tapBtn->SetActive(true); }, true);
}

void CongratulationPanel::OnDisable() {
    WorldCover::SetMarkersShown(true);
}

}  // namespace vx
