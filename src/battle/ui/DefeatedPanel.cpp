/*
 * Shows the shared character render and leads both buttons to a single exit, which works once each
 * time the panel is enabled.
 */
#include "battle/ui/DefeatedPanel.h"

#include <utility>

#include "core/data/AssetsSO.h"
#include "core/data/ViewAssetSO.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(DefeatedPanel);

void DefeatedPanel::Describe(Fields& f) {
    f.Require("rawImage", rawImage);
    f.Operation("OnClick_Home", this, &DefeatedPanel::OnClick_Home);
    f.Operation("OnClick_ToUpgrade", this, &DefeatedPanel::OnClick_ToUpgrade);
}

void DefeatedPanel::OnEnable() {
    _isLeaving = false;
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
}

void DefeatedPanel::OnClick_Home() {
    Leave();
}

void DefeatedPanel::OnClick_ToUpgrade() {
    Leave();
}

void DefeatedPanel::Leave() {
    // The exchange sets the flag and returns its old value: the first press reads false and
    // leaves, later ones read true and stop here.
    if (std::exchange(_isLeaving, true)) return;
    GameplaySceneManager::Instance()->ReturnFromBattle();
}

}  // namespace vx
