#include "battle/ui/DefeatedPanel.h"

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
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
}

void DefeatedPanel::OnClick_Home() {
    GameplaySceneManager::Instance()->ReturnFromBattle();
}

void DefeatedPanel::OnClick_ToUpgrade() {
    GameplaySceneManager::Instance()->ReturnFromBattle();
}

}  // namespace vx
